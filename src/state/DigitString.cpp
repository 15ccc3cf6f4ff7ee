#include "state/DigitString.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/store/PreferenceStore.h"

namespace fw {
namespace {
// One line per damaged key and process, not one per read.
bool firstComplaint(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}
}  // namespace

std::string DigitString::format(const StateArray& values) {
    std::string text;
    text.reserve(values.size());
    for (int v : values) text += std::to_string(v);
    return text;
}

void DigitString::write(const char* key, const StateArray& values) {
    Platform::prefs().setString(key, format(values));
    Platform::prefs().flush();
}

bool DigitString::parse(const std::string& text, StateArray& values) {
    bool clean = text.size() == values.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            values[i] = text[i] - '0';
        } else {
            values[i] = 0;
            clean = false;
        }
    }
    return clean;
}

void DigitString::read(const char* key, StateArray& values) {
    auto& prefs = Platform::prefs();
    if (!prefs.hasKey(key)) {
        values.fill(0);
        return;
    }
    const std::string text = prefs.getString(key, "");
    if (!parse(text, values) && firstComplaint(key)) {
        Log::write(std::string("state: stored ") + key + " \"" + text +
                   "\" is not 20 digits; unreadable places read as 0");
    }
}

int sanitizeSlotItem(const char* key, int stored) {
    if (stored == Const::EMPTY_SLOT ||
        (stored >= Const::Item::COIN && stored <= Const::Item::MEMO_AND_DARTS)) {
        return stored;
    }
    if (firstComplaint(key)) {
        Log::write(std::string("state: stored ") + key + " = " + std::to_string(stored) +
                   " is no item id; the slot reads as empty");
    }
    return Const::EMPTY_SLOT;
}

int readSlotItem(const char* key) {
    auto& prefs = Platform::prefs();
    if (!prefs.hasKey(key)) return Const::EMPTY_SLOT;
    return sanitizeSlotItem(key, prefs.getInt(key, Const::EMPTY_SLOT));
}

}  // namespace fw
