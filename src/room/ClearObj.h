#pragma once

// The game-clear layer's layout: the clear message by language, the button
// group and the promotion banners by screen shape and advertising.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ClearObj : public Component {
public:
    static constexpr const char* kTypeName = "ClearObj";
    static void describe(TypeBuilder<ClearObj>& t) {
        t.field("m_TextObj", &ClearObj::m_TextObj)
            .field("m_ClearButtonObj", &ClearObj::m_ClearButtonObj)
            .field("m_MyAdsBannerButtonObj", &ClearObj::m_MyAdsBannerButtonObj)
            .field("m_QuorvanBannerButtonObj", &ClearObj::m_QuorvanBannerButtonObj);
    }

    GameObject* m_TextObj = nullptr;
    GameObject* m_ClearButtonObj = nullptr;
    GameObject* m_MyAdsBannerButtonObj = nullptr;
    GameObject* m_QuorvanBannerButtonObj = nullptr;

protected:
    void onEnable() override;
};

}  // namespace fw
