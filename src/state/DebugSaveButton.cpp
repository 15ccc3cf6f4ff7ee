/*
 * Copies the state from memory, not from the live keys, so changes not yet stored are in the
 * snapshot too. Each value written here has its reader in DebugLoadButton; a new one needs both.
 */
#include "state/DebugSaveButton.h"

#include "platform/device/Platform.h"
#include "platform/store/PreferenceStore.h"
#include "state/ApplicationController.h"

namespace fw {

void DebugSaveButton::OnSaveButton() {
    using App = ApplicationController;
    namespace Key = Const::PrefsKey;
    send("AudioMixerController", "PlaySystemButtonTapSound");
    auto& prefs = Platform::prefs();
    prefs.setString(Key::SaveEventInfo, DigitString::format(App::eventInfo));
    prefs.setString(Key::SaveHintInfo, DigitString::format(App::hintInfo));
    prefs.setString(Key::SaveItemInfo, DigitString::format(App::itemInfo));
    // Empty slots are written as 99, replacing items of an older snapshot.
    for (int s = 0; s < Const::SLOT_COUNT; ++s) prefs.setInt(Key::SaveItem[s], App::itemTBL[s]);
    prefs.setInt(Key::SaveItemCoinCount, App::itemCoinCount);
    prefs.setInt(Key::SaveTenbinCoinCount, App::tenbinCoinCount);
    // One commit: a snapshot is never half written.
    prefs.flush();
}

}  // namespace fw
