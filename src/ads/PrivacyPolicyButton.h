#pragma once

// Opens the maker's privacy-policy page (a fixed path on the maker's web host).

#include <string>

#include "ads/OutsideLinks.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class PrivacyPolicyButton : public Component {
public:
    static constexpr const char* kTypeName = "PrivacyPolicyButton";
    static void describe(TypeBuilder<PrivacyPolicyButton>& t) {
        t.field("m_WebHost", &PrivacyPolicyButton::m_WebHost)
            .handler<&PrivacyPolicyButton::OnPrivacyPolicyButton>("OnPrivacyPolicyButton");
    }

    std::string m_WebHost = OutsideLinks::kMakerWebHost;

    static std::string pageUrl(const std::string& webHost) {
        return webHost + OutsideLinks::kPrivacyPolicyPath;
    }
    void OnPrivacyPolicyButton();
};

}  // namespace fw
