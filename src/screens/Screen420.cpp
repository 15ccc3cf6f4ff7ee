/*
 * Shows exactly one of two buttons, chosen once on waking from whether SHIKAKE8 is on.
 */
#include "screens/Screen420.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

void Screen420::awake() {
    const bool cornersSolved = Progress::eventOn(Const::Event::SHIKAKE8);
    ScreenParts::show(m_Button421Obj, cornersSolved);
    ScreenParts::show(m_Button430Obj, !cornersSolved);
}

void Screen420::OnButton421() {
    ScreenCommands::goTo(*this, "PanelWall4", 421);
}

}  // namespace fw
