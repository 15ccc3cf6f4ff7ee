#include "ads/AdmobBanner.h"

#include "ads/AdRetry.h"
#include "platform/ads/AdvertisingSdk.h"
#include "state/ApplicationController.h"

namespace fw {

void AdmobBanner::RequestBanner() {
    const std::string& id =
        ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_Banner_adUnitId;
    bannerView.reset();  // at most one banner view at any time
    bannerView = AdvertisingSdk::current().createBanner(id, BannerSize::Smart, AdPosition::Bottom);
    bannerView->onAdFailedToLoad = [this](const std::string&) {
        AdRetry::arm(m_OnRetry, m_RetryTimer);
    };
    bannerView->loadAd(AdRequest{m_TestDeviceId});
}

void AdmobBanner::DestroyBanner() {
    bannerView.reset();
}

void AdmobBanner::update(float dt) {
    if (AdRetry::due(m_OnRetry, m_RetryTimer, dt)) RequestBanner();
}

}  // namespace fw
