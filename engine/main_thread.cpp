#include "engine/main_thread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
}  // namespace

void PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(work));
}

void DrainMainThreadQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gMutex);
        batch.swap(gQueue);
    }
    // Work posted while the batch runs waits for the next frame.
    for (auto& work : batch) work();
}

}  // namespace engine
