#include "platform/device/StoreReview.h"

#include "platform/core/Log.h"

namespace fw {

namespace {
std::unique_ptr<StoreReview>& installed() {
    static std::unique_ptr<StoreReview> review;
    return review;
}
}  // namespace

StoreReview& StoreReview::current() {
    if (!installed()) installed() = std::make_unique<RecordedStoreReview>();
    return *installed();
}

void StoreReview::install(std::unique_ptr<StoreReview> review) {
    installed() = std::move(review);
}

void RecordedStoreReview::request(const std::string& storePageUrl) {
    ++requests_;
    lastPage_ = storePageUrl;
    Log::write("review: in-app review asked for " + storePageUrl);
}

void NoStoreReview::request(const std::string& storePageUrl) {
    Log::write("review: no in-game review prompt here; not asked for " + storePageUrl);
}

}  // namespace fw
