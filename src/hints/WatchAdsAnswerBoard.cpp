#include "hints/WatchAdsAnswerBoard.h"

#include "ads/AdController.h"

namespace fw {

void WatchAdsAnswerBoard::showVideo(AdController& ads) {
    ads.ShowMovieAdsForAnswer();
}

}  // namespace fw
