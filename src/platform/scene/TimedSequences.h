#pragma once

// Timed sequences: steps that wait a number of seconds between calls, run on
// the main thread as the clock advances. Each belongs to a scene object and
// dies with it, so its remaining steps never run on a destroyed screen.

#include <cstdint>
#include <functional>
#include <vector>

namespace fw {

class GameObject;

class TimedSequence {
public:
    TimedSequence& wait(float seconds);
    TimedSequence& then(std::function<void()> step);

private:
    friend class TimedSequences;
    struct Step {
        float wait = 0.0f;
        std::function<void()> call;
    };
    std::vector<Step> steps_;
};

class TimedSequences {
public:
    using Handle = std::uint64_t;

    Handle start(const GameObject* owner, TimedSequence sequence);
    void stop(Handle handle);
    void stopOwnedBy(const GameObject* owner);
    void advance(float dt);
    bool anyRunning() const { return !running_.empty(); }

private:
    struct Running {
        Handle handle;
        const GameObject* owner;
        std::vector<TimedSequence::Step> steps;
        std::size_t next = 0;
        float waited = 0.0f;
        bool stopped = false;
    };
    std::vector<Running> running_;
    Handle nextHandle_ = 1;
};

}  // namespace fw
