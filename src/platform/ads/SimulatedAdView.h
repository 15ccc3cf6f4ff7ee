#pragma once

// The face of one simulated advertisement: its close button, and for a
// rewarded video the countdown until the reward and then the word that the
// reward was earned.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class SimulatedAdView : public Component {
public:
    static constexpr const char* kTypeName = "SimulatedAdView";
    static void describe(TypeBuilder<SimulatedAdView>& t) {
        t.field("m_CountdownTextObj", &SimulatedAdView::m_CountdownTextObj)
            .field("m_RewardTextObj", &SimulatedAdView::m_RewardTextObj)
            .field("m_RewardEarnedKey", &SimulatedAdView::m_RewardEarnedKey)
            .handler<&SimulatedAdView::OnCloseButton>("OnCloseButton");
    }

    GameObject* m_CountdownTextObj = nullptr;  // the seconds left (videos)
    GameObject* m_RewardTextObj = nullptr;     // "reward in" / "reward earned" (videos)
    std::string m_RewardEarnedKey;             // text key shown once the reward is earned

    void OnCloseButton();

protected:
    void start() override { update(0.0f); }
    void update(float dt) override;

private:
    bool earnedShown_ = false;
};

}  // namespace fw
