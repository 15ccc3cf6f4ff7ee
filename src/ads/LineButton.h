#pragma once

// The messaging-service banners of the title and clear layers: a tap opens
// the maker's account page.

#include <string>

#include "ads/OutsideLinks.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class LineButton : public Component {
public:
    static constexpr const char* kTypeName = "LineButton";
    static void describe(TypeBuilder<LineButton>& t) {
        t.field("m_PageUrl", &LineButton::m_PageUrl)
            .handler<&LineButton::OnLineButton>("OnLineButton");
    }

    std::string m_PageUrl = OutsideLinks::kMessagingAccount;

    void OnLineButton();
};

}  // namespace fw
