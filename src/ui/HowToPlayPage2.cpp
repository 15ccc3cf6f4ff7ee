#include "ui/HowToPlayPage2.h"

namespace fw {

void HowToPlayPage2::AnimationInitProc() {
    place({0.0f, -70.0f, 0.0f});
    show(m_SelectImageObj, false);
    show(m_DoorObj, true);
    show(m_OpenDoorObj, false);
}

std::vector<HowToPlayDemoPage::Step> HowToPlayPage2::steps() {
    return {
        {1.0f, {-16.0f, -275.0f, 0.0f}, 1.5f, [this] { show(m_SelectImageObj, true); }},
        {0.0f,
         {0.0f, -70.0f, 0.0f},
         1.5f,
         [this] {
             show(m_DoorObj, false);
             show(m_OpenDoorObj, true);
         }},
        {0.0f, {0.0f, -70.0f, 0.0f}, 2.0f, [this] { AnimationInitProc(); }},
    };
}

}  // namespace fw
