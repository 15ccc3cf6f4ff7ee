#pragma once

// The font id a language's texts are drawn with.

#include <string>
#include <utility>

#include "localization/AvailableLanguage.h"

namespace fw {

struct FontData {
    FontData(AvailableLanguage language, std::string font)
        : Language(language), Font(std::move(font)) {}

    AvailableLanguage Language;
    std::string Font;
};

}  // namespace fw
