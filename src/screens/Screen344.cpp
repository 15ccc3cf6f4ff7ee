#include "screens/Screen344.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "screens/TapAnswer.h"
#include "state/Const.h"

namespace fw {

void Screen344::awake() {
    ScreenParts::show(m_NejiImageObj, true);
}

void Screen344::OnUseItemButton() {
    if (Progress::eventOn(Const::Event::BALL_NEJI)) return;
    if (!Progress::itemIs(Const::Item::COIN, Const::ItemInfo::SELECT_ITEM)) {
        TapAnswer::refused();  // silent, as ever, but seen
        return;
    }
    // The coin only turns the screw: it stays in the bar.
    ScreenCommands::toGame(*this, "UseItem", Const::Item::COIN);
    ScreenCommands::saveEvent(*this, Const::Event::BALL_NEJI);
    ScreenCommands::playSound(*this, "PlayNejiSound");
    ScreenParts::show(m_NejiImageObj, false);
}

}  // namespace fw
