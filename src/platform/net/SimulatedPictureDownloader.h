#pragma once

// The downloader of headless runs and tests: no network traffic. By default
// every request fails at once, as with no network; a script can instead hold
// requests until it answers them, or answer with the bytes of a file, which
// then go through the same checks as a real download.

#include <memory>
#include <string>
#include <vector>

#include "platform/net/PictureDownloader.h"

namespace fw {

class SimulatedPictureDownloader : public PictureDownloader {
public:
    enum class Mode { Fail, Hold, Serve };

    std::shared_ptr<PendingPicture> fetch(const std::string& url) override;

    void failAll() { mode_ = Mode::Fail; }
    void hold() { mode_ = Mode::Hold; }
    // Later requests are answered with these bytes.
    void serve(std::vector<std::uint8_t> bytes) {
        mode_ = Mode::Serve;
        bytes_ = std::move(bytes);
    }
    // Answers the held requests: with the served bytes, or as failed.
    void answerHeld(bool withBytes);

    const std::vector<std::string>& requested() const { return requested_; }
    std::size_t heldCount() const { return held_.size(); }
    DownloadLimits& limits() { return limits_; }

private:
    void answer(PendingPicture& pending, bool withBytes) const;

    Mode mode_ = Mode::Fail;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::string> requested_;
    std::vector<std::shared_ptr<PendingPicture>> held_;
    DownloadLimits limits_;
};

}  // namespace fw
