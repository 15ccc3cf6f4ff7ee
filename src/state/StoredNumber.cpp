#include "state/StoredNumber.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/store/PreferenceStore.h"
#include "state/Const.h"

namespace fw {

void complainOnce(const char* key, const std::string& what) {
    // Keyed by the whole line: a restart that reads the same damage again stays quiet.
    static std::set<std::string> reported;
    const std::string line = std::string("state: stored ") + key + " " + what;
    if (reported.insert(line).second) Log::write(line);
}

int readStoredInt(const char* key, int lo, int hi, int fallback) {
    const auto& prefs = Platform::prefs();
    if (!prefs.hasKey(key)) return fallback;
    const int stored = prefs.getInt(key, fallback);
    if (stored >= lo && stored <= hi) return stored;
    complainOnce(key, "= " + std::to_string(stored) + " is outside " + std::to_string(lo) + ".." +
                          std::to_string(hi) + "; reads as the default");
    return fallback;
}

float readStoredFloat(const char* key, float lo, float hi, float fallback) {
    const auto& prefs = Platform::prefs();
    if (!prefs.hasKey(key)) return fallback;
    const float stored = prefs.getFloat(key, fallback);
    if (stored >= lo && stored <= hi) return stored;
    complainOnce(key, "= " + std::to_string(stored) + " is outside " + std::to_string(lo) + ".." +
                          std::to_string(hi) + "; reads as the default");
    return fallback;
}

void readStoredCoinCounts(const char* barKey, const char* balanceKey, int& bar, int& balance) {
    bar = readStoredInt(barKey, 0, Const::COIN_COUNT, 0);
    balance = readStoredInt(balanceKey, 0, Const::COIN_COUNT, 0);
    if (bar + balance <= Const::COIN_COUNT) return;
    complainOnce(barKey, std::string("and ") + balanceKey + " add up to " +
                             std::to_string(bar + balance) + " coins; both read as 0");
    bar = balance = 0;
}

}  // namespace fw
