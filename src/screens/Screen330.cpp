/*
 * Chooses at most one progress image when the screen wakes: all four are hidden first, then the
 * furthest stage reached is shown.
 */
#include "screens/Screen330.h"

#include "screens/Progress.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

void Screen330::awake() {
    ScreenParts::show(m_Parts1ImageObj, false);
    ScreenParts::show(m_Parts2ImageObj, false);
    ScreenParts::show(m_Parts1and2ImageObj, false);
    ScreenParts::show(m_KanseiImageObj, false);

    // DELETE_ITEM stands for a piece already placed on the board, since Screen340 deletes it on
    // placing.
    const bool piece1 = Progress::itemIs(Const::Item::TAMA_PUZZLE1, Const::ItemInfo::DELETE_ITEM);
    const bool piece2 = Progress::itemIs(Const::Item::TAMA_PUZZLE2, Const::ItemInfo::DELETE_ITEM);
    // Tested first because both pieces still count as placed after solving.
    if (Progress::eventOn(Const::Event::SHIKAKE9)) {
        ScreenParts::show(m_KanseiImageObj, true);
    } else if (piece1 && piece2) {
        ScreenParts::show(m_Parts1and2ImageObj, true);
    } else if (piece1) {
        ScreenParts::show(m_Parts1ImageObj, true);
    } else if (piece2) {
        ScreenParts::show(m_Parts2ImageObj, true);
    }
}

}  // namespace fw
