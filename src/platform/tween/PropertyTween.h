#pragma once

// A tween of one duration per loop that shows itself at a progress fraction;
// loops and yoyo are handled here, what the progress means by each kind.

#include "platform/tween/TweenNode.h"

namespace fw::detail {

class PropertyTween : public TweenNode {
public:
    PropertyTween(const void* owner, float duration);

protected:
    // Shows the tween at progress p of a loop, before easing: 0 shows the start
    // values and 1 exactly the end values.
    virtual void render(float progress) = 0;

    double loopDuration() const override { return duration_; }
    bool run(double dt) override;
    void resetRun() override;

private:
    // Odd loops of a yoyo play backwards.
    float progressIn(long loop, float fraction) const;

    double duration_;
    double position_ = 0.0;  // seconds into the current loop
    long loop_ = 0;
};

}  // namespace fw::detail
