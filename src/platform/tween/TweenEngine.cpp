#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/tween/FloatTween.h"
#include "platform/tween/MoveTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/TweenSequence.h"

namespace fw {

using detail::MoveTween;

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

TweenHandle TweenEngine::punchScale(TweenTarget t, Vec3 punch, float duration, int vibrato,
                                    float elasticity) {
    return adopt(
        std::make_shared<detail::PunchTween>(std::move(t), punch, duration, vibrato, elasticity));
}

TweenHandle TweenEngine::moveLocal(TweenTarget t, Vec3 to, float duration) {
    return adopt(std::make_shared<MoveTween>(std::move(t), to, MoveTween::Axes::All, duration));
}

TweenHandle TweenEngine::moveLocalX(TweenTarget t, float to, float duration) {
    return adopt(
        std::make_shared<MoveTween>(std::move(t), Vec3{to, 0.0f}, MoveTween::Axes::X, duration));
}

TweenHandle TweenEngine::moveLocalY(TweenTarget t, float to, float duration) {
    return adopt(
        std::make_shared<MoveTween>(std::move(t), Vec3{0.0f, to}, MoveTween::Axes::Y, duration));
}

TweenHandle TweenEngine::pathLocal(TweenTarget t, std::vector<Vec3> points, float duration,
                                   int resolution) {
    return adopt(
        std::make_shared<detail::PathTween>(std::move(t), std::move(points), duration, resolution));
}

TweenHandle TweenEngine::floatTo(const void* owner, float from, float to, float duration,
                                 std::function<void(float)> setter) {
    return adopt(
        std::make_shared<detail::FloatTween>(owner, from, to, duration, std::move(setter)));
}

TweenEngine::SequenceBuilder TweenEngine::sequence(const void* owner) {
    return SequenceBuilder(*this, owner);
}

void TweenEngine::advance(float dt) {
    // A callback advancing the clock again would run steps twice in one frame.
    if (advancing_) return;
    advancing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{advancing_};
    // Tweens created by callbacks are appended behind `count` and start next frame.
    // Nodes are only freed in removeDead(), so the pointer stays valid while the
    // vector grows.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenNode* node = nodes_[i].get();
        if (node->alive() && !node->nested() && !node->paused()) {
            node->advance(std::max(0.0f, dt));
        }
    }
    advancing_ = false;
    removeDead();
}

void TweenEngine::killTarget(const void* owner) {
    if (owner == nullptr) return;
    for (const auto& node : nodes_) {
        if (node->alive() && !node->nested() && node->ownedBy(owner)) node->kill();
    }
    for (const auto& weak : building_) {
        if (const auto sequence = weak.lock(); sequence && sequence->ownedBy(owner)) {
            sequence->kill();
        }
    }
    if (!advancing_) removeDead();
}

void TweenEngine::killAll() {
    for (const auto& node : nodes_) node->kill();
    for (const auto& weak : building_) {
        if (const auto sequence = weak.lock()) sequence->kill();
    }
    if (!advancing_) removeDead();
}

bool TweenEngine::hasRunningFinite() const {
    return std::any_of(nodes_.begin(), nodes_.end(), [](const auto& node) {
        return node->alive() && !node->nested() && !node->paused() && node->finite();
    });
}

std::size_t TweenEngine::aliveCount() const {
    return static_cast<std::size_t>(
        std::count_if(nodes_.begin(), nodes_.end(),
                      [](const auto& node) { return node->alive() && !node->nested(); }));
}

TweenHandle TweenEngine::adopt(std::shared_ptr<detail::TweenNode> node) {
    TweenHandle handle(node);
    nodes_.push_back(std::move(node));
    return handle;
}

void TweenEngine::removeDead() {
    // Nested nodes belong to their sequence from now on.
    std::erase_if(nodes_, [](const auto& node) { return !node->alive() || node->nested(); });
    std::erase_if(building_, [](const auto& weak) {
        const auto sequence = weak.lock();
        return !sequence || !sequence->alive() || sequence->sealed();
    });
}

std::shared_ptr<detail::TweenNode> TweenEngine::nodeOf(const TweenHandle& handle) {
    return handle.alive();
}

}  // namespace fw
