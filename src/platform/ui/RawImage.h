#pragma once

// A texture loaded by name at run time (a picture resource, or a downloaded one).

#include <string>

#include "platform/ui/Graphic.h"

namespace fw {

class RawImage : public Graphic {
public:
    static constexpr const char* kTypeName = "RawImage";
    static void describe(TypeBuilder<RawImage>& t) {
        describeGraphic(t);
        t.field("texture", &RawImage::texture);
    }

    std::string texture;  // resource name; empty = no texture yet
    bool hasTexture() const { return !texture.empty(); }
};

}  // namespace fw
