#pragma once

// The offer to watch a video for an answer; the hint board it was asked from
// stays open beneath it.

#include "hints/WatchAdsOffer.h"

namespace fw {

class WatchAdsAnswerBoard : public WatchAdsOffer {
public:
    static constexpr const char* kTypeName = "WatchAdsAnswerBoard";
    static void describe(TypeBuilder<WatchAdsAnswerBoard>& t) { describeOffer(t); }

protected:
    const char* paidBoardCommand() const override { return "DispAnswerBoard"; }
    void showVideo(AdController& ads) override;
};

}  // namespace fw
