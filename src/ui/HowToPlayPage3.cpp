#include "ui/HowToPlayPage3.h"

namespace fw {

void HowToPlayPage3::AnimationInitProc() {
    place({0.0f, -70.0f, 0.0f});
    show(m_SelectImageObj, false);
    show(m_ScaleUpObj, false);
}

std::vector<HowToPlayDemoPage::Step> HowToPlayPage3::steps() {
    return {
        {1.0f, {-16.0f, -275.0f, 0.0f}, 1.5f, [this] { show(m_SelectImageObj, true); }},
        {0.0f, {-16.0f, -275.0f, 0.0f}, 1.5f, [this] { show(m_ScaleUpObj, true); }},
        {0.0f, {-16.0f, -275.0f, 0.0f}, 2.0f, [this] { AnimationInitProc(); }},
    };
}

}  // namespace fw
