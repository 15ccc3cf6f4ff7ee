#pragma once

// The addresses the game leads out to. The scene sets each button's own;
// these are the values a button has when its template sets none.

namespace fw::OutsideLinks {

inline constexpr const char* kMakerWebHost = "https://fourwalls.example";
inline constexpr const char* kBannerPicturePath = "/escape/quorvan_banner.png";
inline constexpr const char* kPrivacyPolicyPath = "/escape-games_privacy-policy";
inline constexpr const char* kDeveloperPage = "https://fourwalls.example/games";
inline constexpr const char* kEarlierGamePage = "https://fourwalls.example/games/first-room";
inline constexpr const char* kMessagingAccount = "https://fourwalls.example/messages";

}  // namespace fw::OutsideLinks
