#pragma once

// Moves the local position along a Catmull-Rom curve through the points in
// order. The curve is sampled into a polyline once, when the tween starts, and
// the tween moves at constant speed along its length; the ease applies to the
// fraction of that length. If the object is not at the first point, the path
// starts from where it is.

#include <vector>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/TweenTarget.h"

namespace fw::detail {

class PathTween : public PropertyTween {
public:
    PathTween(TweenTarget target, std::vector<Vec3> points, float duration, int resolution);

protected:
    void begin() override;
    void render(float progress) override;

private:
    void sample(const std::vector<Vec3>& through);

    TweenTarget target_;
    std::vector<Vec3> points_;
    int resolution_;
    std::vector<Vec3> samples_;
    std::vector<float> lengthTo_;  // path length from the start to each sample
};

}  // namespace fw::detail
