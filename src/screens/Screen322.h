/*
 * Connects six wheel buttons and a back button to the shared DigitTextScreen logic; the class adds
 * no state of its own and gets its puzzle data through its constructor.
 */
#pragma once

// The six digit wheels of the box in the compartment's cupboard (wall 3).

#include "screens/DigitTextScreen.h"

namespace fw {

class Screen322 : public DigitTextScreen {
public:
    static constexpr const char* kTypeName = "Screen322";
    static void describe(TypeBuilder<Screen322>& t) {
        // These three fields are inherited from DigitTextScreen but still have to be registered
        // under this type.
        t.field("m_LockImageObj", &Screen322::m_LockImageObj)
            .field("m_ButtonNo", &Screen322::m_ButtonNo)
            .field("m_ButtonText", &Screen322::m_ButtonText)
            .handler<&Screen322::OnButton1>("OnButton1")
            .handler<&Screen322::OnButton2>("OnButton2")
            .handler<&Screen322::OnButton3>("OnButton3")
            .handler<&Screen322::OnButton4>("OnButton4")
            .handler<&Screen322::OnButton5>("OnButton5")
            .handler<&Screen322::OnButton6>("OnButton6")
            .handler<&Screen322::OnBackButton>("OnBackButton");
    }

    Screen322();

    // Handler names count from 1 and wheel indexes from 0, so OnButton6 passes 5.
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnBackButton() { BackProc(); }
};

}  // namespace fw
