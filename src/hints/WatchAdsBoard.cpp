#include "hints/WatchAdsBoard.h"

#include "ads/AdController.h"

namespace fw {

void WatchAdsBoard::showVideo(AdController& ads) {
    ads.ShowMovieAds();
}

}  // namespace fw
