/*
 * Guards each change to a scene object, so a missing reference leads to no action instead of a
 * null access.
 */
#include "screens/ScreenParts.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fw {

void ScreenParts::show(GameObject* object, bool visible) {
    if (object != nullptr) object->setActive(visible);
}

void ScreenParts::setSprite(Image* image, const std::vector<Sprite>& sprites, int index) {
    // The negative test must come first: cast to an unsigned type, -1 would turn into a huge
    // number. With three sprites, index 3 leaves the picture as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
    setSprite(image, sprites[static_cast<std::size_t>(index)]);
}

void ScreenParts::setSprite(Image* image, const Sprite& sprite) {
    // An empty name would draw a flat rectangle: keep the template's picture instead.
    if (image != nullptr && !sprite.empty()) image->sprite = sprite;
}

void ScreenParts::setText(Text* text, const std::string& value) {
    if (text != nullptr) text->text = value;
}

}  // namespace fw
