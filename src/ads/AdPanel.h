#pragma once

// The marks of the advertisement areas: tablets have no top area, tall
// phones neither area.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AdPanel : public Component {
public:
    static constexpr const char* kTypeName = "AdPanel";
    static void describe(TypeBuilder<AdPanel>& t) {
        t.field("m_AdsTopImageObj", &AdPanel::m_AdsTopImageObj)
            .field("m_AdsBottomImageObj", &AdPanel::m_AdsBottomImageObj);
    }

    GameObject* m_AdsTopImageObj = nullptr;
    GameObject* m_AdsBottomImageObj = nullptr;

protected:
    void start() override;
};

}  // namespace fw
