#include "ui/HowToPlayDemoPage.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace fw {

void HowToPlayDemoPage::show(GameObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

void HowToPlayDemoPage::place(Vec3 position) {
    if (m_TapImageObj != nullptr) m_TapImageObj->setLocalPosition(position);
}

void HowToPlayDemoPage::awake() {
    build();
}

void HowToPlayDemoPage::build() {
    if (m_TapImageObj == nullptr || sequence.valid()) return;
    TweenEngine& tweens = world().tweens();
    auto builder = tweens.sequence(&gameObject());
    for (Step& step : steps()) {
        if (step.wait > 0.0f) builder.appendInterval(step.wait);
        builder.append(step.xOnly ? tweens.moveLocalX(*m_TapImageObj, step.target.x, step.duration)
                                  : tweens.moveLocal(*m_TapImageObj, step.target, step.duration));
        builder.appendCallback(std::move(step.then));
    }
    // Endless: each round replays from the first wait, the scene put back by
    // the last step's callback.
    builder.setLoops(-1);
    sequence = builder.play();
    sequence.pause();
}

void HowToPlayDemoPage::shown() {
    AnimationInitProc();
    build();
    sequence.restart();
}

void HowToPlayDemoPage::hidden() {
    sequence.pause();
}

}  // namespace fw
