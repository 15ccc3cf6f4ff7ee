#pragma once

// The picture an image shows in one language.

#include "localization/AvailableLanguage.h"
#include "platform/scene/Sprite.h"

namespace fw {

struct SpriteData {
    AvailableLanguage Language = AvailableLanguage::English;
    fw::Sprite Sprite;
};

}  // namespace fw
