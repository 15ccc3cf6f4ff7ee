#pragma once

// Keeps the game camera at a fixed design aspect, chosen once from the screen
// shape, and fills the rest of the screen with bars of a background colour
// (one clear-only camera beneath every other, shared by all game cameras).

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Camera;

class AspectCamera : public Component {
public:
    static constexpr const char* kTypeName = "AspectCamera";
    static void describe(TypeBuilder<AspectCamera>& t) {
        t.field("aspect", &AspectCamera::aspect)
            .field("backgroundColor", &AspectCamera::backgroundColor)
            .field("aspectRate", &AspectCamera::aspectRate);
    }

    static constexpr const char* kBackgroundCameraName = "Background Color Camera";
    static constexpr int kBackgroundCameraDepth = -99;

    Vec2 aspect{9.0f, 16.0f};
    Color32 backgroundColor{0, 0, 0, 255};
    float aspectRate = 9.0f / 16.0f;

    // The design aspect (width, height) for a screen of w x h pixels.
    static Vec2 designAspect(int w, int h);
    // The normalised viewport that keeps the design aspect on a w x h screen,
    // centred, with bars left and right or above and below.
    static Rect viewportFor(Vec2 design, int w, int h);

    void CreateBackgroundCamera();
    void UpdateScreenRate();
    bool IsChangeAspect() const;

protected:
    void start() override;
    void update(float dt) override;

private:
    Camera* camera_ = nullptr;
};

}  // namespace fw
