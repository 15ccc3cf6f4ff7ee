#pragma once

// A picture on the canvas, stretched to its object's rectangle.

#include "platform/scene/Sprite.h"
#include "platform/ui/Graphic.h"

namespace fw {

class Image : public Graphic {
public:
    static constexpr const char* kTypeName = "Image";
    static void describe(TypeBuilder<Image>& t) {
        describeGraphic(t);
        t.field("sprite", &Image::sprite)
            .field("rotation", &Image::rotation)
            .field("preserveAspect", &Image::preserveAspect)
            .field("resolution", &Image::resolution)
            .field("border", &Image::border);
    }

    Sprite sprite;
    float rotation = 0.0f;  // degrees counter-clockwise; turned states reuse one drawing
    bool preserveAspect = false;
    // The fraction of its drawn size a picture is rasterised at, then stretched.
    // Soft pictures (gradients, glows) look the same at a quarter of the pixels
    // and cost a sixteenth of the memory and time; detailed ones keep 1.
    float resolution = 1.0f;
    // A framed picture (a panel) drawn as its edges, this many of its own units
    // wide, at full resolution and its inside at `resolution`: the inside of a
    // panel is a soft fill, and the whole picture held at full resolution is
    // the size of the screen. 0: drawn as one picture.
    float border = 0.0f;
};

}  // namespace fw
