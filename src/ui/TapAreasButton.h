#pragma once

// The menu's row that switches the tap-area outlines on and off; its label
// says what they are now.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class GameObject;

class TapAreasButton : public Component {
public:
    static constexpr const char* kTypeName = "TapAreasButton";
    static void describe(TypeBuilder<TapAreasButton>& t) {
        t.field("m_LabelObj", &TapAreasButton::m_LabelObj)
            .handler<&TapAreasButton::OnTapAreasButton>("OnTapAreasButton");
    }

    GameObject* m_LabelObj = nullptr;  // carries the PackageText whose key shows the state

    void OnTapAreasButton();

    static constexpr const char* kShownKey = "menu.tap_areas_shown";
    static constexpr const char* kHiddenKey = "menu.tap_areas_hidden";

protected:
    void awake() override;

private:
    void showState();
    bool m_OnButton = false;
};

}  // namespace fw
