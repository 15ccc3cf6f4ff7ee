#include "screens/Screen117.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "state/Const.h"

namespace fw {

void Screen117::OnItemButton() {
    // The compartment shows its coin until it is taken.
    const bool coinThere = Progress::itemIs(Const::Item::COIN1, Const::ItemInfo::NO_ITEM);
    ScreenCommands::goTo(*this, "PanelWall1", coinThere ? 130 : 116);
}

}  // namespace fw
