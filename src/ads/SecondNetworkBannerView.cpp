#include "ads/SecondNetworkBannerView.h"

#include "platform/ads/AdvertisingSdk.h"

namespace fw {

SecondNetworkBanner& SecondNetworkBannerView::banner() {
    if (banner_ == nullptr) {
        banner_ = AdvertisingSdk::current().createSecondBanner(m_SpotId, m_Position, m_Size);
    }
    return *banner_;
}

void SecondNetworkBannerView::Show() {
    banner().show();
}

void SecondNetworkBannerView::Hide() {
    banner().hide();
}

void SecondNetworkBannerView::Pause() {
    banner().pause();
}

void SecondNetworkBannerView::Resume() {
    banner().resume();
}

}  // namespace fw
