#include "screens/Screen150.h"

#include "platform/ui/Image.h"
#include "screens/ScreenParts.h"
#include "state/ApplicationController.h"

namespace fw {

namespace {
constexpr SequenceEntryRow kRow{
    .wallTag = "PanelWall1",
    .puzzleState = &ApplicationController::cushionPass,
    .combination = "2504",
    .eventId = Const::Event::SHIKAKE2,
    .clueFlag = Const::Hint::SHIKAKE2,
    .usedItem = -1,
    .backUnsolved = 140,
    .backSolved = 151,
};
}  // namespace

Screen150::Screen150() : SequenceEntryScreen(kRow) {}

void Screen150::DrawDigit(int index) {
    if (index < 0 || index >= static_cast<int>(m_ButtonNo.size())) return;
    ScreenParts::setSprite(ScreenParts::at(m_ButtonImage, index), m_CushionSprite,
                           m_ButtonNo[static_cast<std::size_t>(index)]);
}

}  // namespace fw
