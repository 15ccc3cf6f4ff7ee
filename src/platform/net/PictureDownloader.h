#pragma once

// Fetches a picture from the web without holding up a frame: fetch() returns
// at once with a pending answer that the main thread looks at each frame.
// The window build installs the real downloader (a worker thread per
// request); headless runs and tests keep the simulated one unless they
// install another.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/net/DownloadedPicture.h"

namespace fw {

// One answer, written once by whoever fetches and taken once by the main thread.
class PendingPicture {
public:
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // The answer once it is there (then never again); nullopt before.
    std::optional<DownloadedPicture> take();
    void fulfil(DownloadedPicture picture);

private:
    std::mutex mutex_;
    std::optional<DownloadedPicture> answer_;
    std::atomic<bool> ready_{false};
    bool taken_ = false;
};

class PictureDownloader {
public:
    virtual ~PictureDownloader() = default;
    virtual std::shared_ptr<PendingPicture> fetch(const std::string& url) = 0;

    // The installed downloader; the simulated one when none is.
    static PictureDownloader& current();
    // nullptr puts the simulated one back.
    static void install(std::unique_ptr<PictureDownloader> downloader);
};

}  // namespace fw
