/*
 * Works on a local copy of the dial positions: awake() reads them from dialPass, taps change
 * m_DialStatus, and onDestroy() writes them back. Between those two points dialPass still holds
 * the positions from before the visit. Each tap redraws the dial it moved and then tests all four
 * against the solution. Once SHIKAKE4 is on the dials stay put, and the back button leads to a
 * different screen.
 */
#include "screens/Screen453.h"

#include "platform/ui/Image.h"
#include "screens/Progress.h"
#include "screens/PuzzleDigits.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "state/ApplicationController.h"

namespace fw {

namespace {
// In positions 4, 6, 2, 4, first dial first.
const std::vector<int> kSolution = {Screen453::CONST_SHITA, Screen453::CONST_HIDARI,
                                    Screen453::CONST_MIGI, Screen453::CONST_SHITA};
}

void Screen453::awake() {
    // The limits passed here keep the later indexing valid: one entry for each dial, none above 7.
    m_DialStatus = PuzzleDigits::read(ApplicationController::dialPass, kDials, kLastPosition);
    for (int i = 0; i < kDials; ++i) DrawDial(i);
}

void Screen453::onDestroy() {
    ApplicationController::dialPass = PuzzleDigits::join(m_DialStatus);
}

void Screen453::DrawDial(int dialNo) {
    // Maps a dial number to the member that holds its pictures, in the same order as the dials.
    static constexpr std::vector<Sprite> Screen453::*kSprites[kDials] = {
        &Screen453::m_DialSprite1, &Screen453::m_DialSprite2, &Screen453::m_DialSprite3,
        &Screen453::m_DialSprite4};
    if (dialNo < 0 || dialNo >= kDials) return;
    ScreenParts::setSprite(ScreenParts::at(m_DialImage, dialNo), this->*kSprites[dialNo],
                           m_DialStatus[static_cast<std::size_t>(dialNo)]);
}

void Screen453::ButtonProc(int _dialNo) {
    if (Progress::eventOn(Const::Event::SHIKAKE4)) return;
    if (_dialNo < 0 || _dialNo >= kDials) return;
    ScreenCommands::playButtonTap(*this);
    int& position = m_DialStatus[static_cast<std::size_t>(_dialNo)];
    // Turns one way only: 6 becomes 7, and 7 goes back to 0.
    position = position + 1 > kLastPosition ? CONST_UE : position + 1;
    DrawDial(_dialNo);
    CheckAngo();
}

void Screen453::CheckAngo() {
    // Without the clue a right setting passes unnoticed, and another tap is needed to have it
    // tested again.
    if (!Progress::clueSeen(Const::Hint::SHIKAKE4)) return;
    if (m_DialStatus != kSolution) return;
    ScreenCommands::unlock(*this, m_LockImageObj);
    ScreenCommands::saveEvent(*this, Const::Event::SHIKAKE4);
}

void Screen453::OnBackButton() {
    ScreenCommands::goTo(*this, "PanelWall4",
                         Progress::eventOn(Const::Event::SHIKAKE4) ? 451 : 450);
}

}  // namespace fw
