#include "ads/AdmobRewardedVideo.h"

#include "ads/AdController.h"
#include "ads/AdRetry.h"
#include "platform/ads/AdvertisingSdk.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

AdmobRewardedVideo::~AdmobRewardedVideo() {
    // The shared video outlives the scene; it must not call into a gone component.
    if (rewardBasedVideo != nullptr) rewardBasedVideo->clearCallbacks();
}

void AdmobRewardedVideo::RequestRewardBasedVideo() {
    if (rewardBasedVideo == nullptr) {
        rewardBasedVideo = &AdvertisingSdk::current().rewardedVideo();
        attachCallbacks();
    }
    adUnitId = ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_RewardedVideo_adUnitId;
    request = AdRequest{};
    rewardBasedVideo->loadAd(request, adUnitId);
}

void AdmobRewardedVideo::attachCallbacks() {
    RewardedVideoAd& video = *rewardBasedVideo;
    video.onAdLoaded = [] { Log::write("*** Loaded ***"); };
    video.onAdFailedToLoad = [this](const std::string& message) {
        Log::write("*** FailedToLoad ***");
        Log::write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
        AdRetry::arm(m_OnRetry, m_RetryTimer);
    };
    video.onAdStarted = [this] { send("GameController", "StopMusic"); };
    video.onAdRewarded = [this] { HandleRewarded(); };
    video.onAdClosed = [this] { HandleClosed(); };
    video.onAdFailedToShow = [this](const std::string& message) {
        Log::write("ads: rewarded video failed to show: " + message);
        HandleClosed();
    };
}

void AdmobRewardedVideo::ShowRewardBasedVideo(int kind) {
    m_PlayVideoType = kind;
    if (rewardBasedVideo == nullptr || !rewardBasedVideo->isLoaded()) {
        send("UIController", "DispErrorAdsBoard");
        return;
    }
    if (auto* controller = gameObject().getComponent<AdController>()) controller->DeleteAdBanner();
    rewardBasedVideo->show();
}

void AdmobRewardedVideo::HandleRewarded() {
    // One video buys one board, even if the network reports the reward twice.
    const int kind = m_PlayVideoType;
    m_PlayVideoType = 0;
    if (kind == Const::RewardedVideoType::HINT) {
        send("UIController", "DispHintBoard");
    } else if (kind == Const::RewardedVideoType::ANSWER) {
        send("UIController", "DispAnswerBoard");
    }
}

void AdmobRewardedVideo::HandleClosed() {
    send("GameController", "PlayMusic");
    if (auto* controller = gameObject().getComponent<AdController>()) controller->DispAdBanner();
    loadAgainIfSpent();
}

void AdmobRewardedVideo::loadAgainIfSpent() {
    if (rewardBasedVideo != nullptr && !rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->loadAd(request, adUnitId);
    }
}

void AdmobRewardedVideo::update(float dt) {
    if (AdRetry::due(m_OnRetry, m_RetryTimer, dt) && rewardBasedVideo != nullptr) {
        rewardBasedVideo->loadAd(request, adUnitId);
    }
}

}  // namespace fw
