#pragma once

// A punch of the scale: swings out by the punch, back past the start by the
// elasticity, and so on with a linearly shrinking swing, ending exactly at the
// start value. Each swing takes an equal share of the duration and is eased on
// its own, so every swing slows into its extreme.

#include <vector>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/TweenTarget.h"

namespace fw::detail {

class PunchTween : public PropertyTween {
public:
    PunchTween(TweenTarget target, Vec3 punch, float duration, int vibrato, float elasticity);

protected:
    void begin() override;
    void render(float progress) override;

private:
    TweenTarget target_;
    std::vector<Vec3> offsets_;  // each swing's target relative to the start; the last is zero
    Vec3 start_;
};

}  // namespace fw::detail
