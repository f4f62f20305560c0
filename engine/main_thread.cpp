#include "engine/main_thread.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
// Set with the queue under the lock; lets a frame with nothing posted skip the lock.
std::atomic<bool> gPosted{false};
}  // namespace

void PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(work));
    gPosted.store(true, std::memory_order_release);
}

void DrainMainThreadQueue() {
    if (!gPosted.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gMutex);
        batch.swap(gQueue);
        gPosted.store(false, std::memory_order_relaxed);
    }
    // Work posted while the batch runs waits for the next frame.
    for (auto& work : batch) work();
}

}  // namespace engine
