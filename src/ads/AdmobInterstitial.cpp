#include "ads/AdmobInterstitial.h"

#include "ads/AdController.h"
#include "ads/AdRetry.h"
#include "platform/ads/AdvertisingSdk.h"
#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"

namespace fw {

void AdmobInterstitial::RequestInterstitial() {
    const std::string& id =
        ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_Interstitial_adUnitId;
    if (is_close_interstitial) interstitial.reset();
    interstitial = AdvertisingSdk::current().createInterstitial(id);
    interstitial->onAdFailedToLoad = [this](const std::string&) {
        AdRetry::arm(m_OnRetry, m_RetryTimer);
    };
    interstitial->onAdClosed = [this] { HandleClosed(); };
    interstitial->loadAd(AdRequest{m_TestDeviceId});
    is_close_interstitial = false;
}

void AdmobInterstitial::ShowInterstitial() {
    if (interstitial == nullptr || !interstitial->isLoaded()) return;
    if (auto* controller = gameObject().getComponent<AdController>()) controller->DeleteAdBanner();
    send("GameController", "StopMusic");
    interstitial->show();
}

void AdmobInterstitial::HandleClosed() {
    is_close_interstitial = true;
    RequestInterstitial();
    // The title stopped the music; the player hears it again all the same.
    send("GameController", "PlayMusic");
    if (auto* controller = gameObject().getComponent<AdController>()) controller->DispAdBanner();
}

void AdmobInterstitial::update(float dt) {
    if (!AdRetry::due(m_OnRetry, m_RetryTimer, dt)) return;
    is_close_interstitial = true;
    RequestInterstitial();
}

}  // namespace fw
