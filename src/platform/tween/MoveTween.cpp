#include "platform/tween/MoveTween.h"

#include "platform/tween/TweenMath.h"

namespace fw::detail {

MoveTween::MoveTween(TweenTarget target, Vec3 to, Axes axes, float duration)
    : PropertyTween(target.owner, duration), target_(std::move(target)), to_(to), axes_(axes) {}

void MoveTween::begin() {
    from_ = target_.getPosition();
}

void MoveTween::render(float progress) {
    const float e = applyEase(ease(), progress);
    switch (axes_) {
        case Axes::All:
            target_.setPosition(lerp(from_, to_, e));
            return;
        case Axes::X: {
            Vec3 p = target_.getPosition();
            p.x = lerp(from_.x, to_.x, e);
            target_.setPosition(p);
            return;
        }
        case Axes::Y: {
            Vec3 p = target_.getPosition();
            p.y = lerp(from_.y, to_.y, e);
            target_.setPosition(p);
            return;
        }
    }
}

}  // namespace fw::detail
