#pragma once

// A picture by its art file name (relative to assets/art). The renderer turns
// it into a texture at the pixel size it is drawn at; an Image with an empty
// name draws a flat rectangle of its colour.

#include <string>

namespace fw {

struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// A template chosen in the scene (a screen or board to create later).
struct TemplateRef {
    const class Template* tpl = nullptr;
    std::string name;
    bool empty() const { return tpl == nullptr; }
};

}  // namespace fw
