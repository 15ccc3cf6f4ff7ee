#pragma once

// Page 2: the hand taps a closed door, which is highlighted and then opens.

#include "ui/HowToPlayDemoPage.h"

namespace fw {

class HowToPlayPage2 : public HowToPlayDemoPage {
public:
    static constexpr const char* kTypeName = "HowToPlayPage2";
    static void describe(TypeBuilder<HowToPlayPage2>& t) {
        describeDemo(t);
        t.field("m_SelectImageObj", &HowToPlayPage2::m_SelectImageObj)
            .field("m_DoorObj", &HowToPlayPage2::m_DoorObj)
            .field("m_OpenDoorObj", &HowToPlayPage2::m_OpenDoorObj);
    }

    GameObject* m_SelectImageObj = nullptr;
    GameObject* m_DoorObj = nullptr;
    GameObject* m_OpenDoorObj = nullptr;

    void AnimationInitProc() override;

protected:
    std::vector<Step> steps() override;
};

}  // namespace fw
