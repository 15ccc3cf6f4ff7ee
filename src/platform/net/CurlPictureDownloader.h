#pragma once

// The real downloader: each fetch runs on a worker thread of its own (HTTPS
// GET, then the picture checks and decoding), and the answer is handed to the
// main thread through its PendingPicture. Destroying the downloader cancels
// what is still running and waits for the workers.

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/PictureDownloader.h"

namespace fw {

class CurlPictureDownloader : public PictureDownloader {
public:
    explicit CurlPictureDownloader(DownloadLimits limits = {});
    ~CurlPictureDownloader() override;
    CurlPictureDownloader(const CurlPictureDownloader&) = delete;
    CurlPictureDownloader& operator=(const CurlPictureDownloader&) = delete;

    std::shared_ptr<PendingPicture> fetch(const std::string& url) override;

    // Downloads a picture in the calling thread (what each worker runs).
    static DownloadedPicture download(const std::string& url, const DownloadLimits& limits,
                                      const std::atomic<bool>* cancel = nullptr);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<PendingPicture> answer;
    };
    void joinFinished();

    DownloadLimits limits_;
    std::atomic<bool> cancel_{false};
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace fw
