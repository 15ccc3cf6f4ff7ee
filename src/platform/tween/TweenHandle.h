#pragma once

// A cheap, copyable handle to a tween or sequence. It does not keep the tween
// alive: once the tween has ended or was killed, every call is a harmless no-op.

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace fw {

namespace detail {
class TweenNode;
}

class TweenHandle {
public:
    TweenHandle() = default;

    bool valid() const;      // still alive in the engine
    bool isPlaying() const;  // alive and not paused

    // Runs once when it finishes (not when killed). A step of a sequence runs it
    // each time the sequence passes its end.
    TweenHandle& onComplete(std::function<void()> f);
    TweenHandle& setEase(Ease e);  // default Ease::OutQuad; a sequence ignores it
    // -1 = endless, whose completion never runs. A sequence always restarts.
    TweenHandle& setLoops(int loops, LoopType t = LoopType::Restart);
    TweenHandle& setDelay(float seconds);  // before the start values are taken

    // A step of a sequence follows the sequence's clock and ignores these three.
    void pause();
    void play();
    void restart();  // back to the start values, the delay again, and playing
    void kill();     // completion never runs

private:
    friend class TweenEngine;
    explicit TweenHandle(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
    std::shared_ptr<detail::TweenNode> alive() const;

    std::weak_ptr<detail::TweenNode> node_;
};

}  // namespace fw
