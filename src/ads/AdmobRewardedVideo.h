#pragma once

// The rewarded video that pays for a hint or an answer. It remembers what
// the video now showing pays for, opens that board once when the reward is
// earned, and loads the next video after each showing and a minute after a
// failed load.

#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class RewardedVideoAd;

class AdmobRewardedVideo : public Component {
public:
    static constexpr const char* kTypeName = "AdmobRewardedVideo";
    static void describe(TypeBuilder<AdmobRewardedVideo>& t) {
        using V = AdmobRewardedVideo;
        t.field("m_Android_RewardedVideo_adUnitId", &V::m_Android_RewardedVideo_adUnitId)
            .field("m_iOS_RewardedVideo_adUnitId", &V::m_iOS_RewardedVideo_adUnitId)
            .field("m_TestAdUnitId", &V::m_TestAdUnitId)
            .field("m_TestAdUnitIdiOS", &V::m_TestAdUnitIdiOS)
            .field("m_OnRetry", &V::m_OnRetry)
            .field("m_RetryTimer", &V::m_RetryTimer)
            .field("adUnitId", &V::adUnitId)
            .field("m_PlayVideoType", &V::m_PlayVideoType);
    }

    std::string m_Android_RewardedVideo_adUnitId;
    std::string m_iOS_RewardedVideo_adUnitId;  // not read on this platform
    std::string m_TestAdUnitId;
    std::string m_TestAdUnitIdiOS;
    bool m_OnRetry = false;
    float m_RetryTimer = 0.0f;
    std::string adUnitId;
    AdRequest request;
    RewardedVideoAd* rewardBasedVideo = nullptr;
    int m_PlayVideoType = 0;

    ~AdmobRewardedVideo() override;

    void RequestRewardBasedVideo();
    // A video for a Const::RewardedVideoType kind, or the notice when none is loaded.
    void ShowRewardBasedVideo(int kind);

protected:
    void update(float dt) override;

private:
    void attachCallbacks();
    void HandleRewarded();
    // The video is over, watched or not: music and banners back, the next one loading.
    void HandleClosed();
    void loadAgainIfSpent();
};

}  // namespace fw
