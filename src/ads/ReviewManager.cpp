#include "ads/ReviewManager.h"

#include "platform/device/StoreReview.h"

namespace fw {

void ReviewManager::Init() {
    _canReviewInApp = StoreReview::current().available();
}

void ReviewManager::RequestReview() {
    InitIfNeeded();
    if (!_canReviewInApp) return;
    StoreReview::current().request(m_StorePageUrl);
}

}  // namespace fw
