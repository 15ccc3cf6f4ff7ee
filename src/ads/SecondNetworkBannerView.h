#pragma once

// The second advertising network's banner, shown and hidden together with
// the first. Its place and spot id are set in the scene.

#include <memory>
#include <string>

#include "platform/ads/SecondNetworkBanner.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class SecondNetworkBannerView : public Component {
public:
    static constexpr const char* kTypeName = "SecondNetworkBannerView";
    static void describe(TypeBuilder<SecondNetworkBannerView>& t) {
        using S = SecondNetworkBannerView;
        t.field("m_SpotId", &S::m_SpotId)
            .field("m_Position", &S::m_Position)
            .field("m_Size", &S::m_Size);
    }

    std::string m_SpotId;
    Vec2 m_Position{0.0f, 0.0f};  // canvas units, centre origin
    Vec2 m_Size{640.0f, 100.0f};

    void Show();
    void Hide();
    void Pause();
    void Resume();

private:
    SecondNetworkBanner& banner();
    std::unique_ptr<SecondNetworkBanner> banner_;
};

}  // namespace fw
