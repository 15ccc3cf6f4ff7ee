#pragma once

// The user-interface canvas: a reference resolution and how the canvas scales
// to the screen (0 = match the width, 1 = match the height).

#include <cmath>

#include "platform/core/Vec.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class CanvasScaler : public Component {
public:
    static constexpr const char* kTypeName = "CanvasScaler";
    static void describe(TypeBuilder<CanvasScaler>& t) {
        t.field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }

    Vec2 referenceResolution{1000.0f, 1778.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit, blending width and height matches in log
    // space as UI toolkits commonly do.
    float scaleFactor(float screenW, float screenH) const {
        if (screenW <= 0 || screenH <= 0) return 1.0f;
        const float lw = std::log2(screenW / referenceResolution.x);
        const float lh = std::log2(screenH / referenceResolution.y);
        return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
    }
};

}  // namespace fw
