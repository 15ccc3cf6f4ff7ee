/*
 * Runs a digit lock from the row of settings its subclass supplies. awake() loads and draws the
 * digits, each tap advances and redraws one and then tests them all, and onDestroy() stores them
 * again. Solving sends the unlock, the event and, where the row names one, the removal of the used
 * item.
 */
#include "screens/SequenceEntryScreen.h"

#include "screens/Progress.h"
#include "screens/PuzzleDigits.h"
#include "screens/ScreenCommands.h"

namespace fw {

void SequenceEntryScreen::awake() {
    // The combination's length sets the number of digits, and 9 is the highest value. puzzleState
    // is used without a test, so each row must point to a real string.
    m_ButtonNo = PuzzleDigits::read(*row_.puzzleState, row_.combination.size(), 9);
    for (int i = 0; i < digitCount(); ++i) DrawDigit(i);
}

void SequenceEntryScreen::onDestroy() {
    *row_.puzzleState = PuzzleDigits::join(m_ButtonNo);
}

bool SequenceEntryScreen::solved() const {
    return Progress::eventOn(row_.eventId);
}

void SequenceEntryScreen::ButtonProc(int _buttonNo) {
    if (solved()) return;
    if (_buttonNo < 0 || _buttonNo >= static_cast<int>(m_ButtonNo.size())) return;
    auto& digit = m_ButtonNo[static_cast<std::size_t>(_buttonNo)];
    // The digit is a reference into m_ButtonNo, so this changes the stored value that DrawDigit
    // and CheckNo rely on.
    digit = CountUpButtonNo(digit);
    DrawDigit(_buttonNo);
    CheckNo();
}

int SequenceEntryScreen::CountUpButtonNo(int _buttonNo) const {
    const int next = _buttonNo + 1;
    return next > 9 ? 0 : next;
}

void SequenceEntryScreen::CheckNo() {
    ScreenCommands::playButtonTap(*this);
    // Without the clue a right setting is not taken, and nothing says so.
    if (!Progress::clueSeen(row_.clueFlag)) return;
    // Guards the loop below, which indexes both by the same i.
    if (m_ButtonNo.size() != row_.combination.size()) return;
    for (std::size_t i = 0; i < m_ButtonNo.size(); ++i) {
        // The combination holds characters and the buttons hold numbers: '7' - '0' gives 7.
        if (m_ButtonNo[i] != row_.combination[i] - '0') return;
    }
    ScreenCommands::unlock(*this, m_LockImageObj);
    ScreenCommands::saveEvent(*this, row_.eventId);
    // Zero counts as a real item number; only negative values mean none.
    if (row_.usedItem >= 0) ScreenCommands::toGame(*this, "DeleteItem", row_.usedItem);
}

void SequenceEntryScreen::BackProc() {
    ScreenCommands::goTo(*this, row_.wallTag, solved() ? row_.backSolved : row_.backUnsolved);
}

}  // namespace fw
