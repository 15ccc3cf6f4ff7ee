/*
 * Supplies the DigitTextScreen row for a four-digit lock; the back screen is 330 before solving
 * and 361 after.
 */
#include "screens/Screen360.h"

#include "state/ApplicationController.h"

namespace fw {

namespace {
constexpr SequenceEntryRow kRow{
    .wallTag = "PanelWall3",
    .puzzleState = &ApplicationController::shikake7Pass,
    .combination = "9724",
    .eventId = Const::Event::SHIKAKE7,
    .clueFlag = Const::Hint::SHIKAKE7,
    .usedItem = -1,
    .backUnsolved = 330,
    .backSolved = 361,
};
}  // namespace

Screen360::Screen360() : DigitTextScreen(kRow) {}

}  // namespace fw
