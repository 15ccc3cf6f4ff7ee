#include "platform/core/WorkerPool.h"

#include <algorithm>

namespace fw {

WorkerPool::WorkerPool(unsigned threads, std::function<void()> beforeExit)
    : beforeExit_(std::move(beforeExit)) {
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { loop(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::start(std::function<void()> work, unsigned count) {
    {
        std::unique_lock<std::mutex> hold(lock_);
        done_.wait(hold, [this] { return wanted_ == 0 && running_ == 0; });
        work_ = std::move(work);
        wanted_ = std::min(count, size());
    }
    wake_.notify_all();
}

void WorkerPool::wait() {
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [this] { return wanted_ == 0 && running_ == 0; });
    work_ = nullptr;
}

void WorkerPool::loop() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [this] { return stopping_ || wanted_ > 0; });
        if (stopping_) {
            hold.unlock();
            if (beforeExit_) beforeExit_();
            return;
        }
        --wanted_;
        ++running_;
        const std::function<void()> work = work_;
        hold.unlock();
        work();
        hold.lock();
        --running_;
        if (wanted_ == 0 && running_ == 0) done_.notify_all();
    }
}

}  // namespace fw
