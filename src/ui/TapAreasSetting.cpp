#include "ui/TapAreasSetting.h"

#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/store/PreferenceStore.h"

namespace fw {

void TapAreasSetting::load() {
    if (!Platform::hasPrefs()) return;
    const int stored = Platform::prefs().getInt(kKey, 0);
    if (stored != 0 && stored != 1) {
        Log::write(std::string("store: ") + kKey + " holds " + std::to_string(stored) +
                   "; tap areas stay hidden");
    }
    Platform::setTapAreasShown(stored == 1);
}

bool TapAreasSetting::shown() {
    return Platform::tapAreasShown();
}

void TapAreasSetting::set(bool shown) {
    Platform::setTapAreasShown(shown);
    if (!Platform::hasPrefs()) return;
    Platform::prefs().setInt(kKey, shown ? 1 : 0);
    Platform::prefs().flush();
}

}  // namespace fw
