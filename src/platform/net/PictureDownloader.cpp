#include "platform/net/PictureDownloader.h"

#include "platform/net/SimulatedPictureDownloader.h"

namespace fw {

std::optional<DownloadedPicture> PendingPicture::take() {
    if (!ready()) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (taken_ || !answer_) return std::nullopt;
    taken_ = true;
    return std::move(answer_);
}

void PendingPicture::fulfil(DownloadedPicture picture) {
    {
        std::lock_guard lock(mutex_);
        if (answer_ || taken_) return;
        answer_ = std::move(picture);
    }
    ready_.store(true, std::memory_order_release);
}

namespace {
std::unique_ptr<PictureDownloader>& installed() {
    static std::unique_ptr<PictureDownloader> downloader;
    return downloader;
}
}  // namespace

PictureDownloader& PictureDownloader::current() {
    if (!installed()) installed() = std::make_unique<SimulatedPictureDownloader>();
    return *installed();
}

void PictureDownloader::install(std::unique_ptr<PictureDownloader> downloader) {
    installed() = std::move(downloader);
}

}  // namespace fw
