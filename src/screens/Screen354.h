#pragma once

// The three digit wheels of the small box in the drawer (wall 3); the memo that gives the code is
// used up when it opens.

#include "screens/DigitTextScreen.h"

namespace fw {

class Screen354 : public DigitTextScreen {
public:
    static constexpr const char* kTypeName = "Screen354";
    static void describe(TypeBuilder<Screen354>& t) {
        t.field("m_LockImageObj", &Screen354::m_LockImageObj)
            .field("m_ButtonNo", &Screen354::m_ButtonNo)
            .field("m_ButtonText", &Screen354::m_ButtonText)
            .handler<&Screen354::OnButton1>("OnButton1")
            .handler<&Screen354::OnButton2>("OnButton2")
            .handler<&Screen354::OnButton3>("OnButton3")
            .handler<&Screen354::OnBackButton>("OnBackButton");
    }

    Screen354();

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnBackButton() { BackProc(); }
};

}  // namespace fw
