#pragma once

// A few threads kept for work that comes in batches (a frame's new pictures):
// starting eight threads for every batch cost a millisecond, and each new
// thread also began with cold allocator arenas and decoders of its own.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fw {

class WorkerPool {
public:
    // `beforeExit` runs on each thread as it ends (a library's per-thread
    // state to release, say).
    explicit WorkerPool(unsigned threads, std::function<void()> beforeExit = nullptr);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned size() const { return static_cast<unsigned>(threads_.size()); }
    // Runs `work` on `count` of the threads at once (at most all of them) and
    // returns at once; `work` shares out the batch itself. One batch at a time.
    void start(std::function<void()> work, unsigned count);
    // Until every thread of the batch has returned from `work`.
    void wait();

private:
    void loop();

    std::vector<std::thread> threads_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::function<void()> work_;
    std::function<void()> beforeExit_;
    unsigned wanted_ = 0;   // threads of the batch not yet started
    unsigned running_ = 0;  // threads of the batch still in `work`
    bool stopping_ = false;
};

}  // namespace fw
