#pragma once

// The four digit wheels of the drawer under the ball board (wall 3), marked with the dart suits.

#include "screens/DigitTextScreen.h"

namespace fw {

class Screen360 : public DigitTextScreen {
public:
    static constexpr const char* kTypeName = "Screen360";
    static void describe(TypeBuilder<Screen360>& t) {
        t.field("m_LockImageObj", &Screen360::m_LockImageObj)
            .field("m_ButtonNo", &Screen360::m_ButtonNo)
            .field("m_ButtonText", &Screen360::m_ButtonText)
            .handler<&Screen360::OnButton1>("OnButton1")
            .handler<&Screen360::OnButton2>("OnButton2")
            .handler<&Screen360::OnButton3>("OnButton3")
            .handler<&Screen360::OnButton4>("OnButton4")
            .handler<&Screen360::OnBackButton>("OnBackButton");
    }

    Screen360();

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnBackButton() { BackProc(); }
};

}  // namespace fw
