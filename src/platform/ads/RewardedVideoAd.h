#pragma once

// The network's one shared rewarded video. Callbacks arrive on the main
// thread. A video that is shown reports started, then (if watched long
// enough) rewarded, then closed; one that cannot be shown reports
// failed-to-show instead and is spent.

#include <functional>
#include <string>

#include "platform/ads/AdRequest.h"

namespace fw {

class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdStarted;
    std::function<void()> onAdRewarded;
    std::function<void()> onAdClosed;
    std::function<void(const std::string& message)> onAdFailedToShow;

    virtual void loadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;  // does nothing unless loaded

    void clearCallbacks() {
        onAdLoaded = nullptr;
        onAdFailedToLoad = nullptr;
        onAdStarted = nullptr;
        onAdRewarded = nullptr;
        onAdClosed = nullptr;
        onAdFailedToShow = nullptr;
    }
};

}  // namespace fw
