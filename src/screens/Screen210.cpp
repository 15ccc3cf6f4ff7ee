/*
 * Shows the memo and its tap area together while MEMO1 is NO_ITEM; a tap requests the item and
 * hides both.
 */
#include "screens/Screen210.h"

#include "screens/Progress.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

namespace {
bool memoLying() {
    return Progress::itemIs(Const::Item::MEMO1, Const::ItemInfo::NO_ITEM);
}
}  // namespace

void Screen210::awake() {
    ShowMemo(memoLying());
}

void Screen210::ShowMemo(bool visible) {
    ScreenParts::show(m_ItemImageObj, visible);
    ScreenParts::show(m_GetItemButtonObj, visible);
}

void Screen210::OnGetItemButton() {
    // Hiding the button is not relied on alone: a further tap after pickup ends here instead of
    // requesting MEMO1 twice.
    if (!memoLying()) return;
    ScreenCommands::toGame(*this, "GetItem", Const::Item::MEMO1);
    ShowMemo(false);
}

}  // namespace fw
