/*
 * Drives the simulated network's clock once per update and keeps one scene object for each kind of
 * ad the network reports as shown. The network also calls refresh() directly on a change, so an ad
 * appears or goes without waiting for the next update.
 */
#include "platform/ads/SimulatedAdStage.h"

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/device/Platform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasScaler.h"

namespace fw {

SimulatedAdStage::~SimulatedAdStage() {
    // The listener captures this object, so it must not outlive it.
    SimulatedAdNetwork::instance().clearChangeListener(this);
}

void SimulatedAdStage::awake() {
    SimulatedAdNetwork::instance().setChangeListener(this, [this] { refresh(); });
}

void SimulatedAdStage::update(float dt) {
    SimulatedAdNetwork::instance().advance(dt);
    refresh();
}

void SimulatedAdStage::refresh() {
    const SimulatedAdNetwork& network = SimulatedAdNetwork::instance();
    banner_ = reconcile(banner_, network.bannerShown(), m_BannerTemplate);
    if (banner_ != nullptr) placeBanner(*banner_);
    Vec2 position;
    Vec2 size;
    const bool second = network.secondBannerShown(position, size);
    secondBanner_ = reconcile(secondBanner_, second, m_SecondBannerTemplate);
    if (secondBanner_ != nullptr) {
        secondBanner_->setLocalPosition({position.x, position.y, 0.0f});
        secondBanner_->setSize(size);
    }
    interstitial_ = reconcile(interstitial_, network.interstitialShown(), m_InterstitialTemplate);
    video_ = reconcile(video_, network.videoShown(), m_VideoTemplate);
}

// Creates, keeps or destroys one object to match the wanted state. Callers must store the result,
// since the old pointer may no longer be valid. An empty template shows nothing.
GameObject* SimulatedAdStage::reconcile(GameObject* shown, bool wanted, const TemplateRef& tpl) {
    // Something else may have destroyed the object; forgetting it lets a new one be made below.
    if (shown != nullptr && shown->destroyed()) shown = nullptr;
    if (wanted && shown == nullptr && !tpl.empty()) {
        return world().instantiate(*tpl.get(), &gameObject());
    }
    if (!wanted && shown != nullptr) {
        world().destroy(shown);
        return nullptr;
    }
    return shown;
}

void SimulatedAdStage::placeBanner(GameObject& banner) const {
    // The full width of the screen, at its bottom edge, whatever the canvas shape.
    const float width = static_cast<float>(Platform::screenWidth());
    const float height = static_cast<float>(Platform::screenHeight());
    const CanvasScaler* scaler = gameObject().getComponentInParent<CanvasScaler>();
    const float scale = scaler != nullptr ? scaler->scaleFactor(width, height) : 1.0f;
    // Converts pixels to canvas units: 1080 x 1920 at scale 2 gives 540 x 960.
    const Vec2 canvas{width / scale, height / scale};
    banner.setSize({canvas.x, m_BannerHeight});
    // The origin is the centre, so a banner 100 high on a canvas 960 high sits at -480 + 50 =
    // -430, its lower edge on the screen's.
    banner.setLocalPosition({0.0f, -canvas.y / 2.0f + m_BannerHeight / 2.0f, 0.0f});
}

}  // namespace fw
