#include "platform/tween/TweenSequence.h"

#include <algorithm>

namespace fw::detail {

void TweenSequence::append(std::shared_ptr<TweenNode> tween) {
    lastStart_ = length_;
    insert(length_, std::move(tween));
}

void TweenSequence::join(std::shared_ptr<TweenNode> tween) {
    insert(lastStart_, std::move(tween));
}

void TweenSequence::insert(double at, std::shared_ptr<TweenNode> tween) {
    tween->nestInSequence();
    const double length = tween->totalDuration();
    length_ = std::max(length_, at + length);
    steps_.push_back({at, length, std::move(tween), nullptr});
}

void TweenSequence::appendInterval(double seconds) {
    lastStart_ = length_;
    length_ += std::max(0.0, seconds);
}

void TweenSequence::appendCallback(std::function<void()> callback) {
    lastStart_ = length_;
    steps_.push_back({length_, 0.0, nullptr, std::move(callback)});
}

bool TweenSequence::seal() {
    const bool first = !sealed_;
    sealed_ = true;
    return first;
}

bool TweenSequence::ownedBy(const void* owner) const {
    if (TweenNode::ownedBy(owner)) return true;
    return std::any_of(steps_.begin(), steps_.end(),
                       [owner](const Step& s) { return s.tween && s.tween->ownedBy(owner); });
}

bool TweenSequence::run(double dt) {
    double remaining = dt;
    for (;;) {
        const bool reachesEnd = time_ + remaining >= length_ - kTimeEpsilon;
        const double to = reachesEnd ? length_ : time_ + remaining;
        remaining = std::max(0.0, remaining - (to - time_));
        if (!runSteps(time_, to)) return false;
        time_ = to;
        if (!reachesEnd) return false;
        ++loop_;
        if (finite() && loop_ >= loops()) return true;
        rewindSteps();
        time_ = 0.0;
        // An endless loop of nothing but callbacks goes round once per frame, not forever.
        if (remaining <= kTimeEpsilon || length_ <= kTimeEpsilon) return false;
    }
}

bool TweenSequence::runSteps(double from, double to) {
    const unsigned rewinds = rewinds_;
    // Steps are never added while playing, so the references stay put.
    for (Step& step : steps_) {
        if (to < step.start - kTimeEpsilon) break;  // steps are in start order
        if (step.tween) {
            TweenNode& tween = *step.tween;
            if (!tween.alive() || tween.finished()) continue;
            const double a = std::clamp(from - step.start, 0.0, step.length);
            const double b = std::clamp(to - step.start, 0.0, step.length);
            // A step starting right now still takes its start values this frame.
            if (b > a || !tween.started()) tween.advance(b - a);
        } else if (!step.called) {
            step.called = true;
            if (step.callback) step.callback();
        }
        if (!alive() || rewinds != rewinds_) return false;
    }
    return true;
}

void TweenSequence::rewindSteps() {
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        if (it->tween) {
            if (it->tween->alive()) it->tween->rewind();
        } else {
            it->called = false;
        }
    }
    ++rewinds_;
}

void TweenSequence::resetRun() {
    rewindSteps();
    time_ = 0.0;
    loop_ = 0;
}

void TweenSequence::die() {
    TweenNode::die();
    for (Step& step : steps_) {
        if (step.tween) step.tween->kill();
    }
}

}  // namespace fw::detail
