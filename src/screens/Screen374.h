/*
 * Ten one-line handlers pass their own digit to ButtonProc, so the keys differ only in the number
 * they hand over. The entry state is a row of kPlaces numbers with an index beside it; the blink
 * state is a flag with two times. Both are kept as members because they must last from one key
 * press or frame to the next. describe() registers these fields and the handlers by name.
 */
#pragma once

// The door keypad (wall 3): ten keys and four places. Four keys are tested at
// once; a wrong code (or one keyed before both clues are seen) blinks the
// display for a second and clears it, and keys pressed meanwhile are lost.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace fw {

class Screen374 : public Component {
public:
    static constexpr const char* kTypeName = "Screen374";
    // The quoted names are separate from the C++ members: renaming a member here leaves its
    // registered name unchanged, so anything that looks it up by the string goes on working.
    static void describe(TypeBuilder<Screen374>& t) {
        t.field("m_LockImageObj", &Screen374::m_LockImageObj)
            .field("m_DispText", &Screen374::m_DispText)
            .field("m_DispNumberObj", &Screen374::m_DispNumberObj)
            .field("m_EnterNumber", &Screen374::m_EnterNumber)
            .field("m_EnterIndex", &Screen374::m_EnterIndex)
            .field("m_OnBlink", &Screen374::m_OnBlink)
            .field("m_Timer", &Screen374::m_Timer)
            .field("m_NextTime", &Screen374::m_NextTime)
            .field("m_NoButton", &Screen374::m_NoButton)
            .handler<&Screen374::OnButton1>("OnButton1")
            .handler<&Screen374::OnButton2>("OnButton2")
            .handler<&Screen374::OnButton3>("OnButton3")
            .handler<&Screen374::OnButton4>("OnButton4")
            .handler<&Screen374::OnButton5>("OnButton5")
            .handler<&Screen374::OnButton6>("OnButton6")
            .handler<&Screen374::OnButton7>("OnButton7")
            .handler<&Screen374::OnButton8>("OnButton8")
            .handler<&Screen374::OnButton9>("OnButton9")
            .handler<&Screen374::OnButton0>("OnButton0")
            .handler<&Screen374::OnBackButton>("OnBackButton");
    }

    static constexpr int kPlaces = 4;
    // These three are in seconds, like the frame time; the first toggle time is twice the
    // interval.
    static constexpr float kBlinkFirstToggle = 0.2f;
    static constexpr float kBlinkInterval = 0.1f;
    static constexpr float kBlinkLength = 1.0f;

    GameObject* m_LockImageObj = nullptr;
    std::vector<Text*> m_DispText;
    GameObject* m_DispNumberObj = nullptr;
    // Holds kPlaces zeros from construction, so indices 0 to 3 are valid at once. Zero is also
    // what key 0 enters, so the value alone cannot tell a filled place from an empty one; that
    // takes m_EnterIndex.
    std::vector<int> m_EnterNumber = std::vector<int>(kPlaces, 0);
    int m_EnterIndex = 0;
    bool m_OnBlink = false;
    float m_Timer = 0.0f;
    float m_NextTime = 0.0f;
    bool m_NoButton = false;

    void OnButton1() { ButtonProc(1); }
    void OnButton2() { ButtonProc(2); }
    void OnButton3() { ButtonProc(3); }
    void OnButton4() { ButtonProc(4); }
    void OnButton5() { ButtonProc(5); }
    void OnButton6() { ButtonProc(6); }
    void OnButton7() { ButtonProc(7); }
    void OnButton8() { ButtonProc(8); }
    void OnButton9() { ButtonProc(9); }
    void OnButton0() { ButtonProc(0); }
    void OnBackButton();

    void ButtonProc(int _number);
    void ResetNumber();
    void CheckNumber();
    void BlickProc();

protected:
    void awake() override;
    void update(float dt) override;
};

}  // namespace fw
