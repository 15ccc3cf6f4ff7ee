#include "ads/AdController.h"

#include "ads/AdmobBanner.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobRewardedVideo.h"
#include "ads/SecondNetworkBannerView.h"
#include "platform/ads/AdvertisingSdk.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "state/Const.h"

namespace fw {

AdController* AdController::find(World& world) {
    GameObject* object = world.findWithTag("AdController");
    AdController* controller = object != nullptr ? object->getComponent<AdController>() : nullptr;
    return controller != nullptr && controller->isActiveAndEnabled() ? controller : nullptr;
}

AdController::~AdController() {
    AdvertisingSdk::current().endProcess();
}

void AdController::start() {
    // Whatever noAds says: the SDKs are always initialised.
    AdvertisingSdk::current().initializeMediation();
    AdvertisingSdk::current().initialize([] {});
}

void AdController::InitAdProc() {
    if (auto* banner = gameObject().getComponent<AdmobBanner>()) banner->RequestBanner();
    if (auto* ad = gameObject().getComponent<AdmobInterstitial>()) ad->RequestInterstitial();
    if (auto* video = gameObject().getComponent<AdmobRewardedVideo>())
        video->RequestRewardBasedVideo();
    if (auto* second = gameObject().getComponent<SecondNetworkBannerView>()) second->Show();
}

void AdController::ShowMovieAds() {
    if (auto* video = gameObject().getComponent<AdmobRewardedVideo>()) {
        video->ShowRewardBasedVideo(Const::RewardedVideoType::HINT);
    }
}

void AdController::ShowMovieAdsForAnswer() {
    if (auto* video = gameObject().getComponent<AdmobRewardedVideo>()) {
        video->ShowRewardBasedVideo(Const::RewardedVideoType::ANSWER);
    }
}

void AdController::ShowMovieInterstitialAds() {
    if (auto* ad = gameObject().getComponent<AdmobInterstitial>()) ad->ShowInterstitial();
}

void AdController::HideNendBanner() {
    if (auto* second = gameObject().getComponent<SecondNetworkBannerView>()) {
        second->Pause();
        second->Hide();
    }
}

void AdController::DeleteAdBanner() {
    if (auto* banner = gameObject().getComponent<AdmobBanner>()) banner->DestroyBanner();
    HideNendBanner();
}

void AdController::DispAdBanner() {
    if (auto* banner = gameObject().getComponent<AdmobBanner>()) banner->RequestBanner();
    if (auto* second = gameObject().getComponent<SecondNetworkBannerView>()) {
        second->Show();
        second->Resume();
    }
}

}  // namespace fw
