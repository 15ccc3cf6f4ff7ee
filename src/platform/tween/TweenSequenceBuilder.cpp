#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenSequence.h"

namespace fw {

TweenEngine::SequenceBuilder::SequenceBuilder(TweenEngine& engine, const void* owner)
    : engine_(&engine), sequence_(std::make_shared<detail::TweenSequence>(owner)) {
    engine.building_.push_back(sequence_);
}

bool TweenEngine::SequenceBuilder::open() const {
    return sequence_->alive() && !sequence_->sealed();
}

TweenEngine::SequenceBuilder& TweenEngine::SequenceBuilder::append(TweenHandle tween) {
    auto node = nodeOf(tween);
    if (open() && node && !node->nested()) sequence_->append(std::move(node));
    return *this;
}

TweenEngine::SequenceBuilder& TweenEngine::SequenceBuilder::join(TweenHandle tween) {
    auto node = nodeOf(tween);
    if (open() && node && !node->nested()) sequence_->join(std::move(node));
    return *this;
}

TweenEngine::SequenceBuilder& TweenEngine::SequenceBuilder::appendInterval(float seconds) {
    if (open()) sequence_->appendInterval(seconds);
    return *this;
}

TweenEngine::SequenceBuilder& TweenEngine::SequenceBuilder::appendCallback(
    std::function<void()> f) {
    if (open()) sequence_->appendCallback(std::move(f));
    return *this;
}

TweenEngine::SequenceBuilder& TweenEngine::SequenceBuilder::setLoops(int loops) {
    if (open()) sequence_->setLoops(loops, LoopType::Restart);
    return *this;
}

TweenHandle TweenEngine::SequenceBuilder::play() {
    // A sequence killed while being built (its owner destroyed) never starts.
    if (sequence_->alive() && sequence_->seal()) return engine_->adopt(sequence_);
    return TweenHandle(sequence_);
}

}  // namespace fw
