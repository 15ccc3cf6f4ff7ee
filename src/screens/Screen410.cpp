/*
 * Each chair's facing is a number that serves as digit in isuMuki, index into that chair's sprites
 * and value compared with the solution. A tap goes through ButtonProc, which turns the chair,
 * stores all facings, redraws that chair and then tests the lock. Once SHIKAKE3 is on, taps are
 * ignored and the back button leads to the opening panel instead of the closed wall.
 */
#include "screens/Screen410.h"

#include "platform/ui/Image.h"
#include "screens/Progress.h"
#include "screens/PuzzleDigits.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "state/ApplicationController.h"

namespace fw {

namespace {
// In numbers 1, 2, 3, 1, in the order of the chair buttons.
const std::vector<int> kSolution = {Screen410::CONST_MIGI, Screen410::CONST_USIRO,
                                    Screen410::CONST_HIDARI, Screen410::CONST_MIGI};
}

void Screen410::awake() {
    m_ChairStatus = PuzzleDigits::read(ApplicationController::isuMuki, kChairs, CONST_HIDARI);
    for (int i = 0; i < kChairs; ++i) DrawChair(i);
}

void Screen410::DrawChair(int chairNo) {
    // Pointers to members, so that one function can pick the sprite list by chair number.
    static constexpr std::vector<Sprite> Screen410::*kSprites[kChairs] = {
        &Screen410::m_ChairSprite1, &Screen410::m_ChairSprite2, &Screen410::m_ChairSprite3,
        &Screen410::m_ChairSprite4};
    if (chairNo < 0 || chairNo >= kChairs) return;
    ScreenParts::setSprite(ScreenParts::at(m_ChairImage, chairNo), this->*kSprites[chairNo],
                           m_ChairStatus[static_cast<std::size_t>(chairNo)]);
}

void Screen410::ButtonProc(int _chairNo) {
    if (Progress::eventOn(Const::Event::SHIKAKE3)) return;
    if (_chairNo < 0 || _chairNo >= kChairs) return;
    ScreenCommands::playButtonTap(*this);
    int& facing = m_ChairStatus[static_cast<std::size_t>(_chairNo)];
    // Wraps after the last facing: 2 becomes 3, and 3 becomes 0.
    facing = facing + 1 > CONST_HIDARI ? CONST_MAE : facing + 1;
    ApplicationController::isuMuki = PuzzleDigits::join(m_ChairStatus);
    DrawChair(_chairNo);
    CheckAngo();
}

void Screen410::CheckAngo() {
    // A right setting made before the clue is seen opens nothing. As the test runs only on a tap,
    // the chairs must then be tapped back to it, for instance one chair four times round.
    if (!Progress::clueSeen(Const::Hint::SHIKAKE3)) return;
    if (m_ChairStatus != kSolution) return;
    ScreenCommands::unlock(*this, m_LockImageObj);
    ScreenCommands::saveEvent(*this, Const::Event::SHIKAKE3);
}

void Screen410::OnBackButton() {
    ScreenCommands::goTo(*this, "PanelWall4",
                         Progress::eventOn(Const::Event::SHIKAKE3) ? 442 : 400);
}

}  // namespace fw
