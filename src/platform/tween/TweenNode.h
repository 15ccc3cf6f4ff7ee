#pragma once

// The clock every tween and sequence shares: delay, pause, loop settings,
// kill and completion. Subclasses say what one run of loops does.

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace fw::detail {

// Times add up in double, but frame times arrive as floats that never sum to a
// duration exactly; a shortfall this small still counts as arrived.
inline constexpr double kTimeEpsilon = 1e-6;

class TweenNode {
public:
    explicit TweenNode(const void* owner) : owner_(owner) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Delay first, then the start values are captured, then the run.
    void advance(double dt);
    // Back to the beginning and playing; the delay counts again.
    void restart();
    // Back to the start of the first loop with the targets at their start values.
    // Start values captured already are kept: a looping sequence replays its steps.
    void rewind();
    // Stops for good; completion never runs.
    void kill() { die(); }
    // From now on a sequence drives it: it starts over when the sequence reaches it.
    void nestInSequence();

    bool alive() const { return alive_; }
    bool nested() const { return nested_; }
    bool paused() const { return paused_; }
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    bool finite() const { return loops_ >= 0; }
    void setPaused(bool paused) { paused_ = paused; }
    void setOnComplete(std::function<void()> f) { onComplete_ = std::move(f); }
    void setEase(Ease ease) { ease_ = ease; }
    void setLoops(int loops, LoopType type);
    void setDelay(float seconds);

    // The delay plus every loop (an endless loop counts once): its length in a sequence.
    double totalDuration() const;
    // A null owner belongs to no one.
    virtual bool ownedBy(const void* owner) const { return owner != nullptr && owner == owner_; }

protected:
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }

    virtual double loopDuration() const = 0;
    // The first advance after the delay: capture start values here.
    virtual void begin() {}
    // Plays dt seconds of loops; true once the last loop has ended.
    virtual bool run(double dt) = 0;
    // Back to the first loop, showing the start values (only called after begin()).
    virtual void resetRun() = 0;
    virtual void die() { alive_ = false; }

private:
    void finish();

    const void* owner_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double delay_ = 0.0;
    double delayLeft_ = 0.0;
    bool alive_ = true;
    bool paused_ = false;
    bool nested_ = false;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace fw::detail
