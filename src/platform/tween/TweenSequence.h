#pragma once

// Steps laid out on one timeline: tweens (appended after the previous step or
// joined alongside it), intervals and callbacks. Each loop replays the timeline
// from the start, the step targets reset to their start values first.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace fw::detail {

class TweenSequence : public TweenNode {
public:
    explicit TweenSequence(const void* owner) : TweenNode(owner) {}

    // A step's length is taken when it is added: set its loops and delay first.
    void append(std::shared_ptr<TweenNode> tween);
    void join(std::shared_ptr<TweenNode> tween);
    void appendInterval(double seconds);
    void appendCallback(std::function<void()> callback);
    // Once playing, the timeline is fixed; true the first time.
    bool seal();
    bool sealed() const { return sealed_; }

    bool ownedBy(const void* owner) const override;

protected:
    double loopDuration() const override { return length_; }
    bool run(double dt) override;
    void resetRun() override;
    void die() override;

private:
    struct Step {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenNode> tween;  // or else a callback
        std::function<void()> callback;
        bool called = false;
    };

    void insert(double at, std::shared_ptr<TweenNode> tween);
    // Plays the timeline from one time to a later one. False when a step's
    // callback killed or restarted the sequence: the rest of the frame is void.
    bool runSteps(double from, double to);
    // Latest steps first, so the earliest step's start value is what stays.
    void rewindSteps();

    std::vector<Step> steps_;
    double length_ = 0.0;
    double lastStart_ = 0.0;  // where a join goes
    double time_ = 0.0;       // into the current loop
    long loop_ = 0;
    unsigned rewinds_ = 0;
    bool sealed_ = false;
};

}  // namespace fw::detail
