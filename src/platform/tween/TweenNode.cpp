#include "platform/tween/TweenNode.h"

#include <algorithm>

namespace fw::detail {

void TweenNode::advance(double dt) {
    if (!alive_ || finished_) return;
    if (delayLeft_ > 0.0) {
        if (dt < delayLeft_ - kTimeEpsilon) {
            delayLeft_ -= dt;
            return;
        }
        dt = std::max(0.0, dt - delayLeft_);
        delayLeft_ = 0.0;
    }
    if (!started_) {
        started_ = true;
        begin();
    }
    // run() may call back into game code that kills this node.
    if (run(dt) && alive_) finish();
}

void TweenNode::finish() {
    finished_ = true;
    // A sequence replays its steps, so only a top-level node is done for good.
    if (!nested_) die();
    if (onComplete_) {
        auto callback = onComplete_;  // it may replace onComplete_ while running
        callback();
    }
}

void TweenNode::restart() {
    if (!alive_) return;
    paused_ = false;
    rewind();
}

void TweenNode::rewind() {
    if (started_) resetRun();
    finished_ = false;
    delayLeft_ = delay_;
}

void TweenNode::nestInSequence() {
    rewind();
    nested_ = true;
    started_ = false;  // start values are taken when the sequence gets here
    paused_ = false;
    if (loops_ < 0) loops_ = 1;  // an endless step would never let the sequence go on
}

void TweenNode::setLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenNode::setDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    if (!started_) delayLeft_ = delay_;
}

double TweenNode::totalDuration() const {
    return delay_ + loopDuration() * (finite() ? loops_ : 1);
}

}  // namespace fw::detail
