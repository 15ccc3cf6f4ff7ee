#pragma once

// The credits: the fonts and libraries the game is made with, their licences,
// and its makers. The content is the template's; the board only closes.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class SpecialThanksBoard : public Component {
public:
    static constexpr const char* kTypeName = "SpecialThanksBoard";
    static void describe(TypeBuilder<SpecialThanksBoard>& t) {
        t.field("m_OnButton", &SpecialThanksBoard::m_OnButton)
            .handler<&SpecialThanksBoard::OnCloseButton>("OnCloseButton");
    }

    bool m_OnButton = false;

    void OnCloseButton();
};

}  // namespace fw
