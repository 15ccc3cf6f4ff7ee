#pragma once

// Shows the picture given for the current language, else the English one.
// Templates list the pictures as two parallel fields, "languages" (names) and
// "sprites" (art files); they become the sprite list when the component wakes.

#include <string>
#include <vector>

#include "localization/AvailableLanguage.h"
#include "localization/SpriteData.h"
#include "localization/UILocalizer.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class ImageLocalizer : public UILocalizer {
public:
    static constexpr const char* kTypeName = "ImageLocalizer";
    static void describe(TypeBuilder<ImageLocalizer>& t) {
        t.field("_image", &ImageLocalizer::_image)
            .field("languages", &ImageLocalizer::languages)
            .field("sprites", &ImageLocalizer::sprites);
    }

    // The first picture for the language; empty when it has none.
    Sprite GetSprite(AvailableLanguage language) const;
    // Replaces the language's last entry (if any) by a new one at the end.
    void SetSprite(AvailableLanguage language, Sprite sprite);

    void UpdateUI() override;

    Image* _image = nullptr;  // unset: the Image on this object
    std::vector<std::string> languages;
    std::vector<Sprite> sprites;
    std::vector<SpriteData> _spriteDataList;

protected:
    void awake() override;

private:
    bool reportedNoImage_ = false;
};

}  // namespace fw
