#pragma once

// A banner the network fills and shows by itself once loaded. Destroying the
// object removes the banner from the screen.

#include <functional>
#include <string>

#include "platform/ads/AdRequest.h"

namespace fw {

enum class BannerSize { Smart };  // the full screen width, a height the network picks
enum class AdPosition { Bottom };

class BannerView {
public:
    virtual ~BannerView() = default;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    virtual void loadAd(const AdRequest& request) = 0;
};

}  // namespace fw
