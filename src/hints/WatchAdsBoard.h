#pragma once

// The offer to watch a video for a hint.

#include "hints/WatchAdsOffer.h"

namespace fw {

class WatchAdsBoard : public WatchAdsOffer {
public:
    static constexpr const char* kTypeName = "WatchAdsBoard";
    static void describe(TypeBuilder<WatchAdsBoard>& t) { describeOffer(t); }

protected:
    const char* paidBoardCommand() const override { return "DispHintBoard"; }
    void showVideo(AdController& ads) override;
};

}  // namespace fw
