#pragma once

// Where the simulated network's advertisements are drawn: the stage sits
// above everything else on the canvas and creates an object from its
// template for each advertisement the network shows (the banner at the bottom
// of the screen, the second banner where it was placed, the full-screen
// interstitial and rewarded video), removing it when the network stops
// showing it. It also runs the network's clock, one frame at a time.

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class SimulatedAdStage : public Component {
public:
    static constexpr const char* kTypeName = "SimulatedAdStage";
    static void describe(TypeBuilder<SimulatedAdStage>& t) {
        t.field("m_BannerTemplate", &SimulatedAdStage::m_BannerTemplate)
            .field("m_SecondBannerTemplate", &SimulatedAdStage::m_SecondBannerTemplate)
            .field("m_InterstitialTemplate", &SimulatedAdStage::m_InterstitialTemplate)
            .field("m_VideoTemplate", &SimulatedAdStage::m_VideoTemplate)
            .field("m_BannerHeight", &SimulatedAdStage::m_BannerHeight);
    }

    TemplateRef m_BannerTemplate;
    TemplateRef m_SecondBannerTemplate;
    TemplateRef m_InterstitialTemplate;
    TemplateRef m_VideoTemplate;
    float m_BannerHeight = 120.0f;  // canvas units

    ~SimulatedAdStage() override;

protected:
    void awake() override;
    void update(float dt) override;

private:
    // Brings the drawn advertisements in line with what the network shows.
    void refresh();
    // Creates or removes one advertisement's object; returns what is shown now.
    GameObject* reconcile(GameObject* shown, bool wanted, const TemplateRef& tpl);
    void placeBanner(GameObject& banner) const;

    GameObject* banner_ = nullptr;
    GameObject* secondBanner_ = nullptr;
    GameObject* interstitial_ = nullptr;
    GameObject* video_ = nullptr;
};

}  // namespace fw
