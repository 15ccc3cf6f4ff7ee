#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/tween/TweenMath.h"

namespace fw::detail {
namespace {

// Closer than this to the first point counts as being on it (canvas units).
constexpr float kSamePoint = 0.01f;

// Uniform Catmull-Rom between p1 (t = 0) and p2 (t = 1).
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

PathTween::PathTween(TweenTarget target, std::vector<Vec3> points, float duration, int resolution)
    : PropertyTween(target.owner, duration),
      target_(std::move(target)),
      points_(std::move(points)),
      resolution_(std::max(1, resolution)) {}

void PathTween::begin() {
    const Vec3 here = target_.getPosition();
    std::vector<Vec3> through;
    through.reserve(points_.size() + 1);
    if (points_.empty() || distance(here, points_.front()) > kSamePoint) through.push_back(here);
    through.insert(through.end(), points_.begin(), points_.end());
    sample(through);
}

void PathTween::sample(const std::vector<Vec3>& through) {
    const std::size_t last = through.size() - 1;
    samples_.assign(1, through.front());
    for (std::size_t i = 0; i < last; ++i) {
        // The end points stand in for the missing neighbours of the first and last segments.
        const Vec3 p0 = through[i == 0 ? 0 : i - 1];
        const Vec3 p3 = through[std::min(i + 2, last)];
        for (int k = 1; k < resolution_; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(resolution_);
            samples_.push_back(catmullRom(p0, through[i], through[i + 1], p3, t));
        }
        samples_.push_back(through[i + 1]);  // exactly through every point
    }
    lengthTo_.assign(1, 0.0f);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        lengthTo_.push_back(lengthTo_.back() + distance(samples_[i - 1], samples_[i]));
    }
}

void PathTween::render(float progress) {
    const float total = lengthTo_.back();
    if (progress >= 1.0f || total <= 0.0f) {
        target_.setPosition(progress > 0.0f ? samples_.back() : samples_.front());
        return;
    }
    // An overshooting ease would leave the path; it stops at its ends instead.
    const float wanted = std::clamp(applyEase(ease(), progress), 0.0f, 1.0f) * total;
    const auto after = std::upper_bound(lengthTo_.begin() + 1, lengthTo_.end() - 1, wanted);
    const std::size_t i = static_cast<std::size_t>(after - lengthTo_.begin());
    const float piece = lengthTo_[i] - lengthTo_[i - 1];
    const float f = piece > 0.0f ? (wanted - lengthTo_[i - 1]) / piece : 1.0f;
    target_.setPosition(lerp(samples_[i - 1], samples_[i], std::clamp(f, 0.0f, 1.0f)));
}

}  // namespace fw::detail
