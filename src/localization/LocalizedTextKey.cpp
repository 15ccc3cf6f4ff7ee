/*
 * Turns text keys into row names and back through one table indexed by the enum's value.
 */
#include "localization/LocalizedTextKey.h"

#include <array>

namespace fw {
namespace {
// Must stay in enum order with no gaps: fewer names than the count would leave null entries at the
// end, which neither function checks for.
constexpr std::array<const char*, kLocalizedTextKeyCount> kNames = {
    "BtnPlayStart", "BtnLoadGame",   "BtnHowToPlay", "Menu",        "Language",  "HelpTitle1",
    "HelpTips1",    "HelpTitle2",    "HelpTips2",    "HelpTitle3",  "HelpTips3", "HelpTitle4",
    "HelpTips4",    "HelpTitle5",    "HelpTips5",    "WatchAds",    "Congrats",  "EscapeSuccess",
    "LostData",     "WantToProceed", "EscapeGame",   "Title",       "Answer",    "AdsError",
    "TryAgain",     "Music",         "Sound",        "AdsInternet",
};
}  // namespace

std::string localizedTextKeyName(LocalizedTextKey key) {
    const int value = static_cast<int>(key);
    // Key 28 is one past the end and comes back as "28".
    if (value < 0 || value >= kLocalizedTextKeyCount) return std::to_string(value);
    return kNames[static_cast<std::size_t>(value)];
}

std::optional<LocalizedTextKey> localizedTextKeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<LocalizedTextKey>(i);
    }
    return std::nullopt;
}

}  // namespace fw
