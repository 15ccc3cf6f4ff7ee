#include "ads/AdController.h"
#include "ads/AdPanel.h"
#include "ads/AdmobBanner.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobRewardedVideo.h"
#include "ads/SecondNetworkBannerView.h"
#include "app/ComponentList.h"
#include "hints/ErrorMovieAdBoard.h"
#include "hints/WatchAdsAnswerBoard.h"
#include "hints/WatchAdsBoard.h"
#include "platform/ads/SimulatedAdStage.h"
#include "platform/ads/SimulatedAdView.h"
#include "platform/scene/ComponentRegistry.h"

namespace fw {

void registerAdsComponents(ComponentRegistry& r) {
    r.add<AdController>();
    r.add<AdmobBanner>();
    r.add<AdmobInterstitial>();
    r.add<AdmobRewardedVideo>();
    r.add<SecondNetworkBannerView>();
    r.add<AdPanel>();
    // The video offers and the no-video notice in front of hints and answers.
    r.add<WatchAdsBoard>();
    r.add<WatchAdsAnswerBoard>();
    r.add<ErrorMovieAdBoard>();
    // The simulated network's drawing.
    r.add<SimulatedAdStage>();
    r.add<SimulatedAdView>();
}

}  // namespace fw
