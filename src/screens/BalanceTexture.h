#pragma once

// The balance pictures of screens 140 and 160 are picture resources chosen by
// name: "140" is the art file screens/140, "screens/140" names it in full.

#include <string>

namespace fw {

class RawImage;

class BalanceTexture {
public:
    // Shows the picture among the four names for the coins now on the balance.
    static void show(RawImage* image, const std::string& noCoin, const std::string& oneCoin,
                     const std::string& twoCoins, const std::string& threeCoins);
};

}  // namespace fw
