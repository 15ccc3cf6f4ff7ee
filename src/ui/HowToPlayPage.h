#pragma once

// What every how-to-play page does each time it is shown: on 3:4 screens its
// page mark moves up out of the way of the page buttons.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class HowToPlayPage : public Component {
public:
    GameObject* m_PageMarkObj = nullptr;

protected:
    template <class T>
    static void describePage(TypeBuilder<T>& t) {
        t.field("m_PageMarkObj", &HowToPlayPage::m_PageMarkObj);
    }

    void onEnable() final;
    void onDisable() final;
    // The page's own showing and hiding, after the base behaviour.
    virtual void shown() {}
    virtual void hidden() {}
};

}  // namespace fw
