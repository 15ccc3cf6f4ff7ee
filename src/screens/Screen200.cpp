/*
 * Shows the memo image only while MEMO1 is still in state NO_ITEM, decided once in awake.
 */
#include "screens/Screen200.h"

#include "screens/Progress.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

void Screen200::awake() {
    ScreenParts::show(m_MemoImageObj,
                      Progress::itemIs(Const::Item::MEMO1, Const::ItemInfo::NO_ITEM));
}

}  // namespace fw
