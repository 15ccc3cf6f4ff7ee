#pragma once

// The banner at the bottom of the screen: one banner view at a time, requested
// anew after every full-screen advertisement, retried a minute after a failed
// load.

#include <memory>
#include <string>

#include "platform/ads/BannerView.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AdmobBanner : public Component {
public:
    static constexpr const char* kTypeName = "AdmobBanner";
    static void describe(TypeBuilder<AdmobBanner>& t) {
        using B = AdmobBanner;
        t.field("m_Android_Banner_adUnitId", &B::m_Android_Banner_adUnitId)
            .field("m_iOS_Banner_adUnitId", &B::m_iOS_Banner_adUnitId)
            .field("m_TestAdUnitId", &B::m_TestAdUnitId)
            .field("m_TestAdUnitIdiOS", &B::m_TestAdUnitIdiOS)
            .field("m_TestDeviceId", &B::m_TestDeviceId)
            .field("m_OnRetry", &B::m_OnRetry)
            .field("m_RetryTimer", &B::m_RetryTimer);
    }

    std::string m_Android_Banner_adUnitId;
    std::string m_iOS_Banner_adUnitId;  // not read on this platform
    std::string m_TestAdUnitId;
    std::string m_TestAdUnitIdiOS;
    std::string m_TestDeviceId;
    std::unique_ptr<BannerView> bannerView;
    bool m_OnRetry = false;
    float m_RetryTimer = 0.0f;

    void RequestBanner();
    void DestroyBanner();

protected:
    void update(float dt) override;
};

}  // namespace fw
