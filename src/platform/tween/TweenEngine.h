#pragma once

// Tweens of scene objects' local position and scale, plain float tweens and
// sequences of them, advanced once per frame by the world.
//
// A tween is created playing; its start values are taken at its first advance
// after its delay, so a move created this frame starts from where the object is
// then. Tweens created during advance() (in a callback) first advance next frame.
// After a total time of at least the duration a tween sits exactly on its end value.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTarget.h"

namespace fw {

class GameObject;

namespace detail {
class TweenNode;
class TweenSequence;
}  // namespace detail

class TweenEngine {
public:
    // Steps run one after another. The timeline is fixed once play() is called;
    // later calls on the builder do nothing.
    class SequenceBuilder {
    public:
        // The tween is taken over by the sequence (no longer runs on its own) and
        // takes its start values when the sequence reaches it. Its length counts as
        // set now: give it its loops and delay before appending.
        SequenceBuilder& append(TweenHandle tween);
        SequenceBuilder& join(TweenHandle tween);  // alongside the previously appended step
        SequenceBuilder& appendInterval(float seconds);
        SequenceBuilder& appendCallback(std::function<void()> f);
        // -1 endless; each loop restarts from the first step with the step targets
        // reset to their start values.
        SequenceBuilder& setLoops(int loops);
        // The sequence as one handle (pause/restart/kill/onComplete).
        TweenHandle play();

    private:
        friend class TweenEngine;
        SequenceBuilder(TweenEngine& engine, const void* owner);
        bool open() const;

        TweenEngine* engine_;
        std::shared_ptr<detail::TweenSequence> sequence_;
    };

    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Swings the scale out by `punch` and back, ending exactly at the start value:
    // max(2, int(vibrato * duration)) equal swings, every other one back past the
    // start by `elasticity`, shrinking towards the end.
    TweenHandle punchScale(TweenTarget t, Vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1.0f);
    TweenHandle moveLocal(TweenTarget t, Vec3 to, float duration);
    TweenHandle moveLocalX(TweenTarget t, float to, float duration);  // y and z untouched
    TweenHandle moveLocalY(TweenTarget t, float to, float duration);  // x and z untouched
    // A Catmull-Rom curve through the points in order, at constant speed along its
    // length (sampled at `resolution` points per segment); the ease applies to the
    // fraction of the length. If the object is not at the first point, the curve
    // starts from where it is.
    TweenHandle pathLocal(TweenTarget t, std::vector<Vec3> points, float duration,
                          int resolution = 10);
    // A float tween for anything else (alpha fades, slider values...).
    TweenHandle floatTo(const void* owner, float from, float to, float duration,
                        std::function<void(float)> setter);

    TweenHandle punchScale(GameObject& o, Vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1.0f) {
        return punchScale(TweenTarget::of(o), punch, duration, vibrato, elasticity);
    }
    TweenHandle moveLocal(GameObject& o, Vec3 to, float duration) {
        return moveLocal(TweenTarget::of(o), to, duration);
    }
    TweenHandle moveLocalX(GameObject& o, float to, float duration) {
        return moveLocalX(TweenTarget::of(o), to, duration);
    }
    TweenHandle moveLocalY(GameObject& o, float to, float duration) {
        return moveLocalY(TweenTarget::of(o), to, duration);
    }
    TweenHandle pathLocal(GameObject& o, std::vector<Vec3> points, float duration,
                          int resolution = 10) {
        return pathLocal(TweenTarget::of(o), std::move(points), duration, resolution);
    }

    SequenceBuilder sequence(const void* owner);

    // Callbacks run inside; they may create and kill tweens, this one included.
    void advance(float dt);
    // Kills the owner's tweens and every sequence it owns or that moves it.
    void killTarget(const void* owner);
    void killAll();
    // Any alive, not paused, finite tween or sequence (endless loops don't count).
    bool hasRunningFinite() const;
    // Tweens and sequences alive on their own (a sequence counts once, with its steps).
    std::size_t aliveCount() const;

private:
    TweenHandle adopt(std::shared_ptr<detail::TweenNode> node);
    void removeDead();
    static std::shared_ptr<detail::TweenNode> nodeOf(const TweenHandle& handle);

    std::vector<std::shared_ptr<detail::TweenNode>> nodes_;
    // Sequences still being built: killTarget() must reach the tweens they took over.
    std::vector<std::weak_ptr<detail::TweenSequence>> building_;
    bool advancing_ = false;
};

}  // namespace fw
