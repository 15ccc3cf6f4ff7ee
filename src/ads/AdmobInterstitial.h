#pragma once

// The full-screen advertisement on the way back to the title: loaded ahead,
// shown only when ready, replaced by a fresh one after each showing and a
// minute after a failed load.

#include <memory>
#include <string>

#include "platform/ads/InterstitialAd.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AdmobInterstitial : public Component {
public:
    static constexpr const char* kTypeName = "AdmobInterstitial";
    static void describe(TypeBuilder<AdmobInterstitial>& t) {
        using I = AdmobInterstitial;
        t.field("m_Android_Interstitial_adUnitId", &I::m_Android_Interstitial_adUnitId)
            .field("m_iOS_Interstitial_adUnitId", &I::m_iOS_Interstitial_adUnitId)
            .field("m_TestAdUnitId", &I::m_TestAdUnitId)
            .field("m_TestAdUnitIdiOS", &I::m_TestAdUnitIdiOS)
            .field("m_TestDeviceId", &I::m_TestDeviceId)
            .field("is_close_interstitial", &I::is_close_interstitial)
            .field("m_OnRetry", &I::m_OnRetry)
            .field("m_RetryTimer", &I::m_RetryTimer);
    }

    std::string m_Android_Interstitial_adUnitId;
    std::string m_iOS_Interstitial_adUnitId;  // not read on this platform
    std::string m_TestAdUnitId;
    std::string m_TestAdUnitIdiOS;
    std::string m_TestDeviceId;
    std::unique_ptr<InterstitialAd> interstitial;
    bool is_close_interstitial = false;
    bool m_OnRetry = false;
    float m_RetryTimer = 0.0f;

    void RequestInterstitial();
    // Shows it when loaded; otherwise nothing happens.
    void ShowInterstitial();

protected:
    void update(float dt) override;

private:
    void HandleClosed();
};

}  // namespace fw
