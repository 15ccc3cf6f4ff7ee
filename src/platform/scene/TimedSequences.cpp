/*
 * Builds step lists and plays many of them at once. Each advance spends its dt on waits and runs
 * the calls that fall due. Stopping only marks an entry, and advance erases marked and finished
 * ones at its end, so indexes hold steady while steps run.
 */
#include "platform/scene/TimedSequences.h"

#include <algorithm>

namespace fw {

TimedSequence& TimedSequence::wait(float seconds) {
    steps_.push_back({seconds, nullptr});
    return *this;
}

TimedSequence& TimedSequence::then(std::function<void()> step) {
    steps_.push_back({0.0f, std::move(step)});
    return *this;
}

TimedSequences::Handle TimedSequences::start(const GameObject* owner, TimedSequence sequence) {
    const Handle h = nextHandle_++;
    running_.push_back({h, owner, std::move(sequence.steps_), 0, 0.0f, false});
    return h;
}

void TimedSequences::stop(Handle handle) {
    for (auto& r : running_) {
        if (r.handle == handle) r.stopped = true;
    }
}

void TimedSequences::stopOwnedBy(const GameObject* owner) {
    for (auto& r : running_) {
        if (r.owner == owner) r.stopped = true;
    }
}

void TimedSequences::advance(float dt) {
    // Steps may start or stop sequences; index-based so growth is safe.
    const std::size_t count = running_.size();
    // A sequence started by a step lies past count, so it first advances on the next call.
    for (std::size_t i = 0; i < count; ++i) {
        float budget = dt;
        while (!running_[i].stopped && running_[i].next < running_[i].steps.size()) {
            auto& step = running_[i].steps[running_[i].next];
            if (step.call == nullptr) {
                const float left = step.wait - running_[i].waited;
                // The tolerance absorbs float rounding, so a wait does not slip by a whole frame.
                if (left > budget + 1e-6f) {
                    running_[i].waited += budget;
                    break;
                }
                // Unused time carries over: with 0.2 s left and a dt of 0.5, the next wait already
                // gets 0.3.
                budget -= std::max(left, 0.0f);
                running_[i].waited = 0.0f;
                ++running_[i].next;
            } else {
                auto call = step.call;  // the step may grow running_
                ++running_[i].next;
                call();
            }
        }
        if (running_[i].next >= running_[i].steps.size()) running_[i].stopped = true;
    }
    std::erase_if(running_, [](const Running& r) { return r.stopped; });
}

}  // namespace fw
