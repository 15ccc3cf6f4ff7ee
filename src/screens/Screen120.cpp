#include "screens/Screen120.h"

#include "platform/ui/Image.h"
#include "screens/Progress.h"
#include "screens/PuzzleDigits.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "state/ApplicationController.h"

namespace fw {

namespace {
constexpr const char* kSolution = "0000100101001010";
}

void Screen120::awake() {
    m_ButtonColor = PuzzleDigits::read(ApplicationController::toriNekoPass, kTiles, 9);
    for (int i = 0; i < kTiles; ++i) DrawTile(i);
}

void Screen120::onDestroy() {
    ApplicationController::toriNekoPass = PuzzleDigits::join(m_ButtonColor);
}

void Screen120::DrawTile(int tileNo) {
    Image* tile = ScreenParts::at(m_ButtonImage, tileNo);
    if (tile == nullptr) return;
    tile->color =
        m_ButtonColor[static_cast<std::size_t>(tileNo)] == COLOR_OFF ? COLOR_WHITE : COLOR_GREEN;
}

void Screen120::OnToriNekoButton(int _buttonNo) {
    if (Progress::eventOn(Const::Event::SHIKAKE1)) return;
    if (_buttonNo < 0 || _buttonNo >= kTiles) return;
    int& colour = m_ButtonColor[static_cast<std::size_t>(_buttonNo)];
    colour = colour != COLOR_OFF ? COLOR_OFF : COLOR_ON;
    DrawTile(_buttonNo);
    CheckColor();
}

void Screen120::CheckColor() {
    ScreenCommands::playButtonTap(*this);
    if (!Progress::clueSeen(Const::Hint::SHIKAKE1)) return;
    if (PuzzleDigits::join(m_ButtonColor) != kSolution) return;
    ScreenCommands::unlock(*this, m_LockImageObj);
    ScreenCommands::saveEvent(*this, Const::Event::SHIKAKE1);
}

void Screen120::OnBackButton() {
    ScreenCommands::goTo(*this, "PanelWall1",
                         Progress::eventOn(Const::Event::SHIKAKE1) ? 111 : 110);
}

}  // namespace fw
