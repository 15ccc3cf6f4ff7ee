#pragma once

// Null-safe access to the scene references of a screen: a template may leave a
// reference out or give a shorter list, and the screen then skips that part.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene/Sprite.h"

namespace fw {

class GameObject;
class Image;
class Text;

class ScreenParts {
public:
    static void show(GameObject* object, bool visible);

    template <class T>
    static T* at(const std::vector<T*>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
        return list[static_cast<std::size_t>(index)];
    }

    // Puts picture `index` of `sprites` on the image; nothing when either is missing
    // or the picture has no name.
    static void setSprite(Image* image, const std::vector<Sprite>& sprites, int index);
    static void setSprite(Image* image, const Sprite& sprite);
    static void setText(Text* text, const std::string& value);
};

}  // namespace fw
