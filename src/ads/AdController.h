#pragma once

// Coordinates the advertising formats on its object (banner, interstitial,
// rewarded video, the second network's banner): starts them, shows the
// full-screen ones on request, and takes the banners away while one shows.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class World;

class AdController : public Component {
public:
    static constexpr const char* kTypeName = "AdController";
    static void describe(TypeBuilder<AdController>& t) {
        using A = AdController;
        t.handler<&A::InitAdProc>("InitAdProc")
            .handler<&A::ShowMovieAds>("ShowMovieAds")
            .handler<&A::ShowMovieAdsForAnswer>("ShowMovieAdsForAnswer")
            .handler<&A::ShowMovieInterstitialAds>("ShowMovieInterstitialAds")
            .handler<&A::HideNendBanner>("HideNendBanner");
    }

    // The live controller on the object tagged "AdController", or nullptr.
    static AdController* find(World& world);

    ~AdController() override;

    void InitAdProc();
    void ShowMovieAds();
    void ShowMovieAdsForAnswer();
    void ShowMovieInterstitialAds();
    void HideNendBanner();
    void DeleteAdBanner();
    void DispAdBanner();

protected:
    void start() override;
};

}  // namespace fw
