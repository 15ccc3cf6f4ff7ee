/*
 * Reads each part of the snapshot through the checking readers into the ApplicationController
 * statics, then writes the checked result, not the raw text, under the live keys. Memory and live
 * keys thus hold the same state, and a later DataLoadProc finds the same game again. The title
 * command goes out only after the flush.
 */
#include "state/DebugLoadButton.h"

#include "platform/device/Platform.h"
#include "platform/scene/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ApplicationController.h"
#include "state/StoredNumber.h"

namespace fw {

void DebugLoadButton::OnLoadButton() {
    using App = ApplicationController;
    namespace Key = Const::PrefsKey;
    send("AudioMixerController", "PlaySystemButtonTapSound");
    auto& prefs = Platform::prefs();
    // The same readers as a load, so a damaged snapshot cannot put a
    // non-item into the bar or a non-digit into the state arrays.
    DigitString::read(Key::SaveEventInfo, App::eventInfo, DigitString::kOnOff);
    prefs.setString(Key::EventInfo, DigitString::format(App::eventInfo));
    DigitString::read(Key::SaveHintInfo, App::hintInfo, DigitString::kOnOff);
    prefs.setString(Key::HintInfo, DigitString::format(App::hintInfo));
    DigitString::read(Key::SaveItemInfo, App::itemInfo, DigitString::kItemStates);
    prefs.setString(Key::ItemInfo, DigitString::format(App::itemInfo));
    for (int s = 0; s < Const::SLOT_COUNT; ++s) {
        // An absent SaveItem key gives 99, which also replaces whatever the live slot held.
        App::itemTBL[s] = readSlotItem(Key::SaveItem[s]);
        prefs.setInt(Key::Item[s], App::itemTBL[s]);
    }
    readStoredCoinCounts(Key::SaveItemCoinCount, Key::SaveTenbinCoinCount, App::itemCoinCount,
                         App::tenbinCoinCount);
    prefs.setInt(Key::ItemCoinCount, App::itemCoinCount);
    prefs.setInt(Key::TenbinCoinCount, App::tenbinCoinCount);
    prefs.flush();
    send("UIController", "DispTitle");
    // The menu board is optional: with none set, the title is still asked for.
    if (m_MenuBoardObj != nullptr) {
        world().sendTo(*m_MenuBoardObj, internCommand("DestroyBoard"), CommandArg::none());
    }
}

}  // namespace fw
