#pragma once

// The title layer: Japanese or non-Japanese artwork by the chosen language,
// the layout for 3:4 and tall screens, and the promotion banners.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class TitleUIObj : public Component {
public:
    static constexpr const char* kTypeName = "TitleUIObj";
    static void describe(TypeBuilder<TitleUIObj>& t) {
        t.field("m_TitleTextObj", &TitleUIObj::m_TitleTextObj)
            .field("m_EngTitleTextObj", &TitleUIObj::m_EngTitleTextObj)
            .field("m_StartButtonTextJPNObj", &TitleUIObj::m_StartButtonTextJPNObj)
            .field("m_StartButtonTextENGObj", &TitleUIObj::m_StartButtonTextENGObj)
            .field("m_LoadButtonTextJPNObj", &TitleUIObj::m_LoadButtonTextJPNObj)
            .field("m_LoadButtonTextENGObj", &TitleUIObj::m_LoadButtonTextENGObj)
            .field("m_TitleButtonObj", &TitleUIObj::m_TitleButtonObj)
            .field("m_TitleMenuButtonObj", &TitleUIObj::m_TitleMenuButtonObj)
            .field("m_QuorvanBannerButtonObj", &TitleUIObj::m_QuorvanBannerButtonObj)
            .field("m_MyAdsBannerButtonObj", &TitleUIObj::m_MyAdsBannerButtonObj)
            .handler<&TitleUIObj::SetLocalize>("SetLocalize");
    }

    GameObject* m_TitleTextObj = nullptr;
    GameObject* m_EngTitleTextObj = nullptr;  // child "TitleImage" is resized on 3:4
    GameObject* m_StartButtonTextJPNObj = nullptr;
    GameObject* m_StartButtonTextENGObj = nullptr;
    GameObject* m_LoadButtonTextJPNObj = nullptr;
    GameObject* m_LoadButtonTextENGObj = nullptr;
    GameObject* m_TitleButtonObj = nullptr;
    GameObject* m_TitleMenuButtonObj = nullptr;
    GameObject* m_QuorvanBannerButtonObj = nullptr;
    GameObject* m_MyAdsBannerButtonObj = nullptr;

    void SetLocalize();

protected:
    void onEnable() override;
};

}  // namespace fw
