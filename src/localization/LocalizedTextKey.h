#pragma once

// Every localised text of the game, by the key of its row in the table.
// Templates store a key as its number, so the order is fixed: append only.

#include <optional>
#include <string>
#include <string_view>

namespace fw {

enum class LocalizedTextKey : int {
    BtnPlayStart,
    BtnLoadGame,
    BtnHowToPlay,
    Menu,
    Language,
    HelpTitle1,
    HelpTips1,
    HelpTitle2,
    HelpTips2,
    HelpTitle3,
    HelpTips3,
    HelpTitle4,
    HelpTips4,
    HelpTitle5,
    HelpTips5,
    WatchAds,
    Congrats,
    EscapeSuccess,
    LostData,
    WantToProceed,
    EscapeGame,
    Title,
    Answer,
    AdsError,
    TryAgain,
    Music,
    Sound,
    AdsInternet,
};

inline constexpr int kLocalizedTextKeyCount = 28;

// The row key ("BtnPlayStart", ...); a value outside the list gives its number
// as text, which matches no row.
std::string localizedTextKeyName(LocalizedTextKey key);
std::optional<LocalizedTextKey> localizedTextKeyFromName(std::string_view name);

}  // namespace fw
