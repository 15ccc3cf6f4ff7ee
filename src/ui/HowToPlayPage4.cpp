#include "ui/HowToPlayPage4.h"

namespace fw {

void HowToPlayPage4::AnimationInitProc() {
    place({0.0f, -90.0f, 0.0f});
    show(m_SelectImage1Obj, false);
    show(m_SelectImage2Obj, false);
    show(m_ScaleUpObj, false);
    show(m_ScaleUpItemImageObj, true);
    show(m_ScaleUpJoinItemImageObj, false);
}

std::vector<HowToPlayDemoPage::Step> HowToPlayPage4::steps() {
    return {
        {1.0f, {-90.0f, -275.0f, 0.0f}, 1.5f, [this] { show(m_SelectImage1Obj, true); }},
        {0.0f, {-90.0f, -275.0f, 0.0f}, 1.0f, [this] { show(m_ScaleUpObj, true); }},
        {0.5f, {-26.0f, 0.0f, 0.0f}, 1.5f, [this] { show(m_SelectImage2Obj, true); }, true},
        {1.0f,
         {0.0f, -90.0f, 0.0f},
         1.5f,
         [this] {
             show(m_ScaleUpItemImageObj, false);
             show(m_ScaleUpJoinItemImageObj, true);
         }},
        {0.0f, {0.0f, -90.0f, 0.0f}, 2.0f, [this] { AnimationInitProc(); }},
    };
}

}  // namespace fw
