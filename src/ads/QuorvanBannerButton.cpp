#include "ads/QuorvanBannerButton.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/net/PictureDownloader.h"
#include "platform/render/RuntimePictures.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"

namespace fw {

Vec2 QuorvanBannerButton::fittedSize(int w, int h, Vec2 box) {
    if (w <= 0 || h <= 0) return box;
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    if (box.x <= 0.0f || box.y <= 0.0f) return {fw, fh};
    const float scale = std::min({1.0f, box.x / fw, box.y / fh});
    return {fw * scale, fh * scale};
}

void QuorvanBannerButton::start() {
    rawImage = gameObject().getComponent<RawImage>();
    templateSize_ = gameObject().size();
    if (rawImage != nullptr) rawImage->setEnabled(false);
    pending_ = PictureDownloader::current().fetch(m_PictureUrl);
}

void QuorvanBannerButton::update(float) {
    if (pending_ == nullptr || !pending_->ready()) return;
    auto answer = pending_->take();
    pending_.reset();
    if (answer) show(std::move(*answer));
    if (rawImage != nullptr) rawImage->setEnabled(true);
}

void QuorvanBannerButton::show(DownloadedPicture picture) {
    if (!picture.ok()) {
        // Being offline is ordinary on a phone; an answer the checks turned down is worth a line.
        using Outcome = DownloadedPicture::Outcome;
        if (picture.outcome == Outcome::NetworkError || picture.outcome == Outcome::Cancelled)
            return;
        Log::write("banner: kept the template picture (" +
                   std::string(outcomeName(picture.outcome)) +
                   (picture.detail.empty() ? "" : ": " + picture.detail) + ")");
        return;
    }
    if (rawImage == nullptr) return;
    rawImage->texture = RuntimePictures::add(
        "quorvan_banner", RuntimePicture{picture.width, picture.height, std::move(picture.rgba)});
    gameObject().setSize(fittedSize(picture.width, picture.height, templateSize_));
}

void QuorvanBannerButton::OnQuorvanBannerButton() {
    if (rawImage == nullptr || !rawImage->enabled()) return;
    Platform::openUrl(m_DeveloperPageUrl);
}

}  // namespace fw
