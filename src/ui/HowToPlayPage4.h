#pragma once

// Page 4: one item is selected and shown enlarged, a second is selected, and
// a tap on the enlarged view joins the two.

#include "ui/HowToPlayDemoPage.h"

namespace fw {

class HowToPlayPage4 : public HowToPlayDemoPage {
public:
    static constexpr const char* kTypeName = "HowToPlayPage4";
    static void describe(TypeBuilder<HowToPlayPage4>& t) {
        describeDemo(t);
        t.field("m_SelectImage1Obj", &HowToPlayPage4::m_SelectImage1Obj)
            .field("m_SelectImage2Obj", &HowToPlayPage4::m_SelectImage2Obj)
            .field("m_ScaleUpObj", &HowToPlayPage4::m_ScaleUpObj)
            .field("m_ScaleUpItemImageObj", &HowToPlayPage4::m_ScaleUpItemImageObj)
            .field("m_ScaleUpJoinItemImageObj", &HowToPlayPage4::m_ScaleUpJoinItemImageObj);
    }

    GameObject* m_SelectImage1Obj = nullptr;
    GameObject* m_SelectImage2Obj = nullptr;
    GameObject* m_ScaleUpObj = nullptr;
    GameObject* m_ScaleUpItemImageObj = nullptr;
    GameObject* m_ScaleUpJoinItemImageObj = nullptr;

    void AnimationInitProc() override;

protected:
    std::vector<Step> steps() override;
};

}  // namespace fw
