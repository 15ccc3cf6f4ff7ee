/*
 * Supplies the constant row for the DigitTextScreen base: a six-digit combination, with 321 as the
 * back screen before solving and 323 after.
 */
#include "screens/Screen322.h"

#include "state/ApplicationController.h"

namespace fw {

namespace {
constexpr SequenceEntryRow kRow{
    .wallTag = "PanelWall3",
    .puzzleState = &ApplicationController::shikake5Pass,
    .combination = "820563",
    .eventId = Const::Event::SHIKAKE5,
    .clueFlag = Const::Hint::SHIKAKE5,
    .usedItem = -1,
    .backUnsolved = 321,
    .backSolved = 323,
};
}  // namespace

Screen322::Screen322() : DigitTextScreen(kRow) {}

}  // namespace fw
