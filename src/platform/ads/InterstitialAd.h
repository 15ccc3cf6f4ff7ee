#pragma once

// A full-screen advertisement: loaded ahead, shown on request, closed by the
// player. One object serves one showing; a new one is made for the next.

#include <functional>
#include <string>

#include "platform/ads/AdRequest.h"

namespace fw {

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdClosed;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;  // does nothing unless loaded
};

}  // namespace fw
