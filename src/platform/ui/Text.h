#pragma once

// A UTF-8 text drawn inside its object's rectangle, wrapped to its width.

#include <string>

#include "platform/ui/Graphic.h"

namespace fw {

class Text : public Graphic {
public:
    static constexpr const char* kTypeName = "Text";
    static void describe(TypeBuilder<Text>& t) {
        describeGraphic(t);
        t.field("text", &Text::text)
            .field("font", &Text::font)
            .field("fontSize", &Text::fontSize)
            .field("alignment", &Text::alignment)
            .field("wrap", &Text::wrap)
            .field("bold", &Text::bold);
    }

    Text() { raycastTarget = false; }

    std::string text;
    std::string font;  // font id; empty = the current language's default
    int fontSize = 40;
    // "center", "left", "right" (horizontal); texts are centred vertically.
    std::string alignment = "center";
    bool wrap = true;
    bool bold = false;
};

}  // namespace fw
