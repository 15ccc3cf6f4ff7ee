#pragma once

// Moves the local position to a point, on all axes or on one, leaving the other
// axes to whatever else moves them.

#include "platform/tween/PropertyTween.h"
#include "platform/tween/TweenTarget.h"

namespace fw::detail {

class MoveTween : public PropertyTween {
public:
    enum class Axes { All, X, Y };

    MoveTween(TweenTarget target, Vec3 to, Axes axes, float duration);

protected:
    void begin() override;
    void render(float progress) override;

private:
    TweenTarget target_;
    Vec3 from_;
    Vec3 to_;
    Axes axes_;
};

}  // namespace fw::detail
