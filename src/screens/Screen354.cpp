/*
 * Supplies the DigitTextScreen row for a three-digit lock that uses MEMO1; back leads to 351
 * before solving and 352 after.
 */
#include "screens/Screen354.h"

#include "state/ApplicationController.h"

namespace fw {

namespace {
constexpr SequenceEntryRow kRow{
    .wallTag = "PanelWall3",
    .puzzleState = &ApplicationController::shikake6Pass,
    .combination = "705",
    .eventId = Const::Event::SHIKAKE6,
    .clueFlag = Const::Hint::SHIKAKE6,
    .usedItem = Const::Item::MEMO1,
    .backUnsolved = 351,
    .backSolved = 352,
};
}  // namespace

Screen354::Screen354() : DigitTextScreen(kRow) {}

}  // namespace fw
