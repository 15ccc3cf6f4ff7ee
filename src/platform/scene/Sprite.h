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

// A template chosen in the scene (a screen or board to create later). With a
// library it is looked up on first use, so the library reads the template's
// file only when it is needed (a wall names all its screens up front).
struct TemplateRef {
    mutable const class Template* tpl = nullptr;
    std::string name;
    class TemplateLibrary* library = nullptr;

    // The template; nullptr when there is none of that name.
    const Template* get() const;
    bool empty() const { return get() == nullptr; }
};

}  // namespace fw
