#pragma once

// Page 3: the hand taps an item in the bar, which is selected and then shown
// enlarged.

#include "ui/HowToPlayDemoPage.h"

namespace fw {

class HowToPlayPage3 : public HowToPlayDemoPage {
public:
    static constexpr const char* kTypeName = "HowToPlayPage3";
    static void describe(TypeBuilder<HowToPlayPage3>& t) {
        describeDemo(t);
        t.field("m_SelectImageObj", &HowToPlayPage3::m_SelectImageObj)
            .field("m_ScaleUpObj", &HowToPlayPage3::m_ScaleUpObj);
    }

    GameObject* m_SelectImageObj = nullptr;
    GameObject* m_ScaleUpObj = nullptr;

    void AnimationInitProc() override;

protected:
    std::vector<Step> steps() override;
};

}  // namespace fw
