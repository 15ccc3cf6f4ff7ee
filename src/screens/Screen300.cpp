/*
 * Picks the images once in awake: while DARTS_HEART is NO_ITEM the dart shows and the puzzle image
 * stays hidden, even if SHIKAKE9 is on.
 */
#include "screens/Screen300.h"

#include "screens/Progress.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

void Screen300::awake() {
    if (Progress::itemIs(Const::Item::DARTS_HEART, Const::ItemInfo::NO_ITEM)) {
        ScreenParts::show(m_DartsImageObj, true);
        ScreenParts::show(m_PuzzuleImageObj, false);
        return;
    }
    ScreenParts::show(m_DartsImageObj, false);
    ScreenParts::show(m_PuzzuleImageObj, Progress::eventOn(Const::Event::SHIKAKE9));
}

}  // namespace fw
