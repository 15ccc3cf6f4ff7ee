#include "state/DigitString.h"

#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/store/PreferenceStore.h"
#include "state/StoredNumber.h"

namespace fw {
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

bool DigitString::parse(const std::string& text, StateArray& values, std::string_view allowed) {
    bool clean = text.size() == values.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < text.size() && allowed.find(text[i]) != std::string_view::npos) {
            values[i] = text[i] - '0';
        } else {
            values[i] = 0;
            clean = false;
        }
    }
    return clean;
}

void DigitString::read(const char* key, StateArray& values, std::string_view allowed) {
    auto& prefs = Platform::prefs();
    if (!prefs.hasKey(key)) {
        values.fill(0);
        return;
    }
    const std::string text = prefs.getString(key, "");
    if (!parse(text, values, allowed)) {
        complainOnce(key, "\"" + text + "\" is not 20 digits of " + std::string(allowed) +
                              "; unreadable places read as 0");
    }
}

int sanitizeSlotItem(const char* key, int stored) {
    if (stored == Const::EMPTY_SLOT ||
        (stored >= Const::Item::COIN && stored <= Const::Item::MEMO_AND_DARTS)) {
        return stored;
    }
    complainOnce(key, "= " + std::to_string(stored) + " is no item id; the slot reads as empty");
    return Const::EMPTY_SLOT;
}

int readSlotItem(const char* key) {
    auto& prefs = Platform::prefs();
    if (!prefs.hasKey(key)) return Const::EMPTY_SLOT;
    return sanitizeSlotItem(key, prefs.getInt(key, Const::EMPTY_SLOT));
}

}  // namespace fw
