/*
 * Runs a keypad that collects digits one by one and checks them when the last place is filled. A
 * right code saves SHIKAKE10 and stays on display; a wrong one blinks through update, which then
 * clears the entry and accepts keys again.
 */
#include "screens/Screen374.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "screens/TapAnswer.h"
#include "state/Const.h"

namespace fw {

namespace {
// Compared place by place, so the keys must be pressed as 1, 5, 2, 2.
constexpr int kCode[Screen374::kPlaces] = {1, 5, 2, 2};
}

void Screen374::awake() {
    m_EnterNumber.assign(kPlaces, 0);
    m_EnterIndex = 0;
    m_OnBlink = false;
    m_NoButton = false;
    ResetNumber();
}

void Screen374::ResetNumber() {
    for (int i = 0; i < kPlaces; ++i) ScreenParts::setText(ScreenParts::at(m_DispText, i), "*");
}

void Screen374::ButtonProc(int _number) {
    if (Progress::eventOn(Const::Event::SHIKAKE10) || m_NoButton) return;
    // A right code stays on the display; nothing more can be keyed after it.
    if (m_EnterIndex < 0 || m_EnterIndex >= kPlaces) return;
    ScreenCommands::playButtonTap(*this);
    TapAnswer::taken();
    m_EnterNumber[static_cast<std::size_t>(m_EnterIndex)] = _number;
    ScreenParts::setText(ScreenParts::at(m_DispText, m_EnterIndex), std::to_string(_number));
    ++m_EnterIndex;
    // The index has already moved on, so the check runs right after the fourth digit.
    if (m_EnterIndex > kPlaces - 1) CheckNumber();
}

void Screen374::CheckNumber() {
    // Both clues must have been seen; without them even 1522 blinks as wrong.
    bool right =
        Progress::clueSeen(Const::Hint::SHIKAKE10) && Progress::clueSeen(Const::Hint::TOKEI);
    for (int i = 0; right && i < kPlaces; ++i) {
        right = m_EnterNumber[static_cast<std::size_t>(i)] == kCode[i];
    }
    if (right) {
        ScreenCommands::unlock(*this, m_LockImageObj);
        ScreenCommands::saveEvent(*this, Const::Event::SHIKAKE10);
        return;
    }
    BlickProc();
}

void Screen374::BlickProc() {
    // Blocks the keys until update has finished the blinking.
    m_NoButton = true;
    m_Timer = 0.0f;
    m_NextTime = kBlinkFirstToggle;
    m_OnBlink = true;
}

void Screen374::update(float dt) {
    if (!m_OnBlink) return;
    m_Timer += dt;
    if (m_Timer > m_NextTime) {
        if (m_DispNumberObj != nullptr) m_DispNumberObj->setActive(!m_DispNumberObj->activeSelf());
        // Advances from the planned time, not from the timer, so late frames do not shift the
        // rhythm.
        m_NextTime += kBlinkInterval;
    }
    if (m_Timer >= kBlinkLength) {
        m_OnBlink = false;
        // The toggling may end on hidden, so the display is switched on explicitly.
        ScreenParts::show(m_DispNumberObj, true);
        m_EnterIndex = 0;
        ResetNumber();
        m_NoButton = false;
    }
}

void Screen374::OnBackButton() {
    // The door view opens the keypad directly, so the open key lock (373) is only
    // a true place to return to once the door's lock has been opened.
    int back = 370;
    if (Progress::eventOn(Const::Event::SHIKAKE10)) {
        back = 390;
    } else if (Progress::eventOn(Const::Event::DOOR)) {
        back = 373;
    }
    ScreenCommands::goTo(*this, "PanelWall3", back);
}

}  // namespace fw
