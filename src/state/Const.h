#pragma once

// The game's fixed values: the ids of items, item states, events, hints and
// languages, a few two-valued switches, and the names of every key of the
// saved state.

#include <array>

namespace fw::Const {

namespace Sound {
inline constexpr int SOUND_OFF = 0;
inline constexpr int SOUND_ON = 1;
}  // namespace Sound

namespace SaveGame {
inline constexpr int DATA_NASHI = 0;  // no game started yet
inline constexpr int DATA_ARI = 1;    // a game is saved
}  // namespace SaveGame

namespace RewardedVideoType {
inline constexpr int HINT = 1;
inline constexpr int ANSWER = 2;
}  // namespace RewardedVideoType

namespace Item {
inline constexpr int COIN = 0;
inline constexpr int DARTS_SPADE = 1;
inline constexpr int DARTS_DIA = 2;
inline constexpr int DARTS_CLOVER = 3;
inline constexpr int DARTS_HEART = 4;
inline constexpr int MEMO1 = 5;
inline constexpr int TAMA_PUZZLE1 = 6;
inline constexpr int TAMA_PUZZLE2 = 7;
inline constexpr int KEY1 = 8;
inline constexpr int LAST_KEY = 9;
inline constexpr int COIN1 = 10;
inline constexpr int COIN2 = 11;
inline constexpr int COIN3 = 12;
inline constexpr int MEMO_AND_DARTS = 13;
}  // namespace Item

namespace ItemInfo {
inline constexpr int NO_ITEM = 0;
inline constexpr int GET_ITEM = 1;
inline constexpr int SELECT_ITEM = 2;
inline constexpr int PUT_ITEM = 3;
inline constexpr int ZOOM_ITEM = 4;
inline constexpr int DELETE_ITEM = 9;
}  // namespace ItemInfo

namespace Event {
inline constexpr int THROW_DARTS = 0;
inline constexpr int SHIKAKE1 = 1;
inline constexpr int SHIKAKE2 = 2;
inline constexpr int SHIKAKE3 = 3;
inline constexpr int SHIKAKE4 = 4;
inline constexpr int SHIKAKE5 = 5;
inline constexpr int SHIKAKE6 = 6;
inline constexpr int SHIKAKE7 = 7;
inline constexpr int SHIKAKE8 = 8;
inline constexpr int SHIKAKE9 = 9;
inline constexpr int SHIKAKE10 = 10;
inline constexpr int UNLOCK_KEY1 = 11;
inline constexpr int DOOR = 12;
inline constexpr int BALL_NEJI = 13;
}  // namespace Event

namespace EventInfo {
inline constexpr int OFF = 0;
inline constexpr int ON = 1;
}  // namespace EventInfo

namespace Hint {
inline constexpr int SHIKAKE1 = 0;
inline constexpr int SHIKAKE2 = 1;
inline constexpr int SHIKAKE3 = 2;
inline constexpr int SHIKAKE4 = 3;
inline constexpr int SHIKAKE5 = 4;
inline constexpr int SHIKAKE6 = 5;
inline constexpr int SHIKAKE7 = 6;
inline constexpr int SHIKAKE8 = 7;
inline constexpr int SHIKAKE9 = 8;
inline constexpr int SHIKAKE10 = 9;
inline constexpr int TOKEI = 10;
}  // namespace Hint

namespace HintInfo {
inline constexpr int OFF = 0;
inline constexpr int ON = 1;
}  // namespace HintInfo

namespace Language {
inline constexpr int ENGLISH = 0;
inline constexpr int JAPANESE = 1;
inline constexpr int CHINESE_SIMPLIFIED = 2;
inline constexpr int CHINESE_TRADITIONAL = 3;
inline constexpr int KOREAN = 4;
inline constexpr int SPANISH = 5;
inline constexpr int GERMAN = 6;
inline constexpr int FRENCH = 7;
inline constexpr int RUSSIAN = 8;
inline constexpr int ITALIAN = 9;
inline constexpr int PORTUGUESE = 10;
inline constexpr int ARABIC = 11;
}  // namespace Language

// Names of the keys of the preference store.
namespace PrefsKey {
inline constexpr const char* VersionNo = "VersionNo";
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* EffectVolume = "EffectVolume";
inline constexpr const char* SaveGameOn = "SaveGameOn";
inline constexpr const char* EventInfo = "EventInfo";
inline constexpr const char* HintInfo = "HintInfo";
inline constexpr const char* ItemInfo = "ItemInfo";
inline constexpr std::array<const char*, 6> Item = {"Item1", "Item2", "Item3",
                                                    "Item4", "Item5", "Item6"};
inline constexpr const char* ItemCoinCount = "ItemCoinCount";
inline constexpr const char* TenbinCoinCount = "TenbinCoinCount";
inline constexpr const char* Language = "Language";
inline constexpr const char* PanelWallNo = "PanelWallNo";
inline constexpr const char* SaveEventInfo = "SaveEventInfo";
inline constexpr const char* SaveHintInfo = "SaveHintInfo";
inline constexpr const char* SaveItemInfo = "SaveItemInfo";
inline constexpr std::array<const char*, 6> SaveItem = {"SaveItem1", "SaveItem2", "SaveItem3",
                                                        "SaveItem4", "SaveItem5", "SaveItem6"};
inline constexpr const char* SaveItemCoinCount = "SaveItemCoinCount";
inline constexpr const char* SaveTenbinCoinCount = "SaveTenbinCoinCount";
}  // namespace PrefsKey

// An empty item-bar slot (0 is the coin stack, so it cannot mark "nothing").
inline constexpr int EMPTY_SLOT = 99;
inline constexpr int STATE_COUNT = 20;  // length of eventInfo, itemInfo, hintInfo
inline constexpr int SLOT_COUNT = 6;
// Coins in the room, wherever they lie: in the bar or on the balance.
inline constexpr int COIN_COUNT = 3;

}  // namespace fw::Const
