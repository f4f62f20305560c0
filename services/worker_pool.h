#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace services {

// Jobs run in the order queued on at most `most` worker threads, each made when a job finds no
// idle worker: a server that answers a request or two (a short run asks for the date) starts one
// thread instead of its whole pool, and a busy one grows to the same pool. Shutdown runs every job
// already queued, then joins the workers; a job queued after it runs on the caller's thread.
class WorkerPool {
  public:
    explicit WorkerPool(std::size_t most);
    ~WorkerPool();  // shuts down
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Enqueue(std::function<void()> job);
    void Shutdown();

    // Worker threads running (none after Shutdown), and those of them waiting for a job.
    std::size_t Workers() const;
    std::size_t IdleWorkers() const;

  private:
    void Work();

    const std::size_t most_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;  // guarded by mutex_
    std::vector<std::thread> workers_;        // guarded by mutex_
    std::size_t idle_ = 0;                    // workers waiting for a job; guarded by mutex_
    bool stopping_ = false;                   // guarded by mutex_
};

}  // namespace services
