#pragma once

// The four sofa cushions (wall 1): each shows one of ten symbols, symbol k for digit k.

#include <vector>

#include "platform/scene/Sprite.h"
#include "platform/ui/Image.h"
#include "screens/SequenceEntryScreen.h"

namespace fw {

class Screen150 : public SequenceEntryScreen {
public:
    static constexpr const char* kTypeName = "Screen150";
    static void describe(TypeBuilder<Screen150>& t) {
        t.field("m_LockImageObj", &Screen150::m_LockImageObj)
            .field("m_ButtonNo", &Screen150::m_ButtonNo)
            .field("m_ButtonImage", &Screen150::m_ButtonImage)
            .field("m_CushionSprite", &Screen150::m_CushionSprite)
            .handler<&Screen150::OnButton1>("OnButton1")
            .handler<&Screen150::OnButton2>("OnButton2")
            .handler<&Screen150::OnButton3>("OnButton3")
            .handler<&Screen150::OnButton4>("OnButton4")
            .handler<&Screen150::OnBackButton>("OnBackButton");
    }

    Screen150();

    std::vector<Image*> m_ButtonImage;
    std::vector<Sprite> m_CushionSprite;

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnBackButton() { BackProc(); }

protected:
    void DrawDigit(int index) override;
};

}  // namespace fw
