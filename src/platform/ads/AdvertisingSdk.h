#pragma once

// The advertising services the game reaches: a mobile advertising SDK (banner,
// interstitial, rewarded video), a second network's banner and a mediation
// layer. Every callback arrives on the main thread, during a frame.
//
// Implemented: the simulated network (SimulatedAdNetwork), used on desktop,
// in scripts and in tests. Missing: a binding to a real mobile SDK.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideoAd.h"
#include "platform/ads/SecondNetworkBanner.h"
#include "platform/core/Vec.h"

namespace fw {

class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;

    virtual void initializeMediation() = 0;
    virtual void initialize(std::function<void()> done) = 0;

    virtual std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, BannerSize size,
                                                     AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    virtual RewardedVideoAd& rewardedVideo() = 0;
    // A banner of the second network at a canvas position and size (centre origin).
    virtual std::unique_ptr<SecondNetworkBanner> createSecondBanner(const std::string& spotId,
                                                                    Vec2 position, Vec2 size) = 0;
    // The game's process ends (a restart too): nothing it loaded stays loaded or showing.
    virtual void endProcess() = 0;

    // The services in use: the simulated network unless one was installed.
    static AdvertisingSdk& current();
    static void install(AdvertisingSdk* sdk);  // nullptr: back to the simulated network
};

}  // namespace fw
