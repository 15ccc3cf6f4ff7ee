#include "platform/net/SimulatedPictureDownloader.h"

#include "platform/net/PictureDecoder.h"

namespace fw {

std::shared_ptr<PendingPicture> SimulatedPictureDownloader::fetch(const std::string& url) {
    requested_.push_back(url);
    auto pending = std::make_shared<PendingPicture>();
    if (url.rfind("https://", 0) != 0) {
        pending->fulfil(DownloadedPicture::failure(DownloadedPicture::Outcome::Refused,
                                                   "not an https:// address"));
    } else if (mode_ == Mode::Hold) {
        held_.push_back(pending);
    } else {
        answer(*pending, mode_ == Mode::Serve);
    }
    return pending;
}

void SimulatedPictureDownloader::answerHeld(bool withBytes) {
    for (auto& pending : held_) answer(*pending, withBytes);
    held_.clear();
}

void SimulatedPictureDownloader::answer(PendingPicture& pending, bool withBytes) const {
    if (!withBytes) {
        pending.fulfil(DownloadedPicture::failure(DownloadedPicture::Outcome::NetworkError,
                                                  "no network (simulated)"));
        return;
    }
    DownloadedPicture picture = decodeDownloadedPng(bytes_, limits_);
    if (picture.ok()) picture.httpStatus = 200;
    pending.fulfil(std::move(picture));
}

}  // namespace fw
