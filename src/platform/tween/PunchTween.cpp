#include "platform/tween/PunchTween.h"

#include <algorithm>

#include "platform/tween/TweenMath.h"

namespace fw::detail {

PunchTween::PunchTween(TweenTarget target, Vec3 punch, float duration, int vibrato,
                       float elasticity)
    : PropertyTween(target.owner, duration), target_(std::move(target)) {
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    offsets_.reserve(swings);
    for (int i = 0; i < swings; ++i) {
        const float decay = static_cast<float>(swings - i) / static_cast<float>(swings);
        if (i == swings - 1) {
            offsets_.push_back({});
        } else if (i % 2 == 1) {
            offsets_.push_back(punch * (-elasticity * decay));
        } else {
            offsets_.push_back(punch * decay);  // the first swing is the full punch
        }
    }
}

void PunchTween::begin() {
    start_ = target_.getScale();
}

void PunchTween::render(float progress) {
    if (progress >= 1.0f) {
        target_.setScale(start_);
        return;
    }
    const int swings = static_cast<int>(offsets_.size());
    const float scaled = progress * static_cast<float>(swings);
    const int swing = std::min(swings - 1, static_cast<int>(scaled));
    const Vec3 from = swing == 0 ? start_ : start_ + offsets_[swing - 1];
    const Vec3 to = start_ + offsets_[swing];
    target_.setScale(lerp(from, to, applyEase(ease(), scaled - static_cast<float>(swing))));
}

}  // namespace fw::detail
