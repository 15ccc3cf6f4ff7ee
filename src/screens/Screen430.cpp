/*
 * Each press shifts a code into a six-place window, which is compared with the solution after
 * every press. A right sequence therefore opens the lock even when wrong presses came before it.
 * Solving also needs both the clue and the THROW_DARTS event; the presses still flash and sound
 * without them. Once SHIKAKE8 is on, the corners no longer respond.
 */
#include "screens/Screen430.h"

#include "platform/scene/World.h"
#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "screens/TapAnswer.h"
#include "state/Const.h"

namespace fw {

namespace {
// In codes 4, 3, 2, 1, 3, 2, oldest press first, the same order as m_AngoTBL.
const std::vector<int> kSolution = {Screen430::CONST_LU, Screen430::CONST_LD, Screen430::CONST_RD,
                                    Screen430::CONST_RU, Screen430::CONST_LD, Screen430::CONST_RD};
}

void Screen430::awake() {
    for (GameObject* look : m_ButtonImageObj) ScreenParts::show(look, false);
    // Zero is no press code, so a freshly cleared window cannot match before six presses have been
    // made.
    m_AngoTBL.assign(kRemembered, 0);
}

void Screen430::Press(int pictureIndex, int pressCode) {
    if (Progress::eventOn(Const::Event::SHIKAKE8)) return;
    ButtonDown(ScreenParts::at(m_ButtonImageObj, pictureIndex));
    // The pressed look lasts three frames; the glow is what the eye catches.
    TapAnswer::taken();
    // The press must be in the window before the test, or the lock would open one press late.
    SetAngo(pressCode);
    CheckAngo();
}

void Screen430::ButtonDown(GameObject* pressedLook) {
    if (pressedLook == nullptr) return;
    pressedLook->setActive(true);
    // Owned by the pressed look itself, so quick presses flash side by side.
    world().sequences().start(pressedLook, CoButtonDown(pressedLook));
}

// The step keeps a plain pointer to the look, which is why ButtonDown makes that same object the
// owner of the sequence.
TimedSequence Screen430::CoButtonDown(GameObject* pressedLook) {
    TimedSequence flash;
    flash.wait(kFlashSeconds).then([pressedLook] { pressedLook->setActive(false); });
    return flash;
}

void Screen430::SetAngo(int _hokoNo) {
    // Restores the fixed length that the indexing below and the comparison with kSolution rely on.
    m_AngoTBL.resize(kRemembered, 0);
    // Drops the oldest press and moves the rest down: 0, 0, 0, 0, 4, 3 followed by a press of 2
    // becomes 0, 0, 0, 4, 3, 2.
    for (int i = 0; i < kRemembered - 1; ++i) {
        m_AngoTBL[static_cast<std::size_t>(i)] = m_AngoTBL[static_cast<std::size_t>(i + 1)];
    }
    m_AngoTBL[kRemembered - 1] = _hokoNo;
}

void Screen430::CheckAngo() {
    // Comes before the tests, so every accepted press sounds alike, right or wrong.
    ScreenCommands::playButtonTap(*this);
    if (!Progress::clueSeen(Const::Hint::SHIKAKE8)) return;
    if (!Progress::eventOn(Const::Event::THROW_DARTS)) return;
    if (m_AngoTBL != kSolution) return;
    ScreenCommands::unlock(*this, m_LockImageObj);
    ScreenCommands::saveEvent(*this, Const::Event::SHIKAKE8);
}

void Screen430::OnBackButton() {
    ScreenCommands::goTo(*this, "PanelWall4",
                         Progress::eventOn(Const::Event::SHIKAKE8) ? 421 : 420);
}

}  // namespace fw
