#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenNode.h"

namespace fw {

std::shared_ptr<detail::TweenNode> TweenHandle::alive() const {
    auto node = node_.lock();
    return node && node->alive() ? node : nullptr;
}

bool TweenHandle::valid() const {
    return alive() != nullptr;
}

bool TweenHandle::isPlaying() const {
    const auto node = alive();
    return node && !node->paused();
}

TweenHandle& TweenHandle::onComplete(std::function<void()> f) {
    if (const auto node = alive()) node->setOnComplete(std::move(f));
    return *this;
}

TweenHandle& TweenHandle::setEase(Ease e) {
    if (const auto node = alive()) node->setEase(e);
    return *this;
}

TweenHandle& TweenHandle::setLoops(int loops, LoopType t) {
    if (const auto node = alive()) node->setLoops(loops, t);
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (const auto node = alive()) node->setDelay(seconds);
    return *this;
}

void TweenHandle::pause() {
    if (const auto node = alive(); node && !node->nested()) node->setPaused(true);
}

void TweenHandle::play() {
    if (const auto node = alive(); node && !node->nested()) node->setPaused(false);
}

void TweenHandle::restart() {
    if (const auto node = alive(); node && !node->nested()) node->restart();
}

void TweenHandle::kill() {
    if (const auto node = alive()) node->kill();
}

}  // namespace fw
