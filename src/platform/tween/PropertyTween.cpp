#include "platform/tween/PropertyTween.h"

#include <algorithm>
#include <cmath>

namespace fw::detail {

PropertyTween::PropertyTween(const void* owner, float duration)
    : TweenNode(owner), duration_(std::max(0.0f, duration)) {}

bool PropertyTween::run(double dt) {
    if (duration_ <= 0.0) {
        // Nothing to play out: land on the end at once (an endless one each frame).
        render(progressIn(finite() ? loops() - 1 : 0, 1.0f));
        return finite();
    }
    position_ += dt;
    if (position_ >= duration_ - kTimeEpsilon) {
        const double ended = std::max(1.0, std::floor((position_ + kTimeEpsilon) / duration_));
        if (finite() && static_cast<double>(loop_) + ended >= loops()) {
            render(progressIn(loops() - 1, 1.0f));
            return true;
        }
        // Endless loops skip whole loops at once, so a long frame costs no more.
        loop_ += static_cast<long>(ended);
        position_ = std::max(0.0, position_ - ended * duration_);
    }
    render(progressIn(loop_, static_cast<float>(position_ / duration_)));
    return false;
}

void PropertyTween::resetRun() {
    position_ = 0.0;
    loop_ = 0;
    render(0.0f);
}

float PropertyTween::progressIn(long loop, float fraction) const {
    const bool backwards = loopType() == LoopType::Yoyo && loop % 2 == 1;
    return backwards ? 1.0f - fraction : fraction;
}

}  // namespace fw::detail
