/*
 * Runs queued jobs on threads created on demand. Enqueue adds a job under mutex_ and starts a
 * worker when too few are waiting; each worker loops in Work, taking jobs from the front. Shutdown
 * sets stopping_, wakes the workers and joins them once the queue is drained. Jobs run with the
 * mutex released, so a job can itself call Enqueue.
 */
#include "services/worker_pool.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace services {

WorkerPool::WorkerPool(std::size_t most) : most_(std::max<std::size_t>(most, 1)) {}

WorkerPool::~WorkerPool() {
    Shutdown();
}

void WorkerPool::Enqueue(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    if (stopping_) {
        lock.unlock();
        job();
        return;
    }
    jobs_.push_back(std::move(job));
    // Compared with the whole queue, because a notified worker still counts as idle until it
    // wakes. With one idle worker, a first job starts no thread, but a second one queued before
    // that worker wakes makes 1 < 2 and starts another.
    if (idle_ < jobs_.size() && workers_.size() < most_) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error& e) {
            engine::LogWarning(std::string("web server: cannot start another worker (") + e.what() + ")");
            // If other workers exist, the job stays queued and one of them will reach it.
            if (workers_.empty()) {
                // No worker at all: the job runs here rather than never.
                std::function<void()> now = std::move(jobs_.back());
                jobs_.pop_back();
                lock.unlock();
                now();
                return;
            }
        }
    }
    lock.unlock();
    wake_.notify_one();
}

void WorkerPool::Shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Taken out of the member so that the joins happen without the mutex, which the workers
        // need to finish. A second call, such as the destructor's, finds no threads to join.
        workers.swap(workers_);
    }
    wake_.notify_all();
    for (std::thread& worker : workers) worker.join();
}

std::size_t WorkerPool::Workers() const {
    std::lock_guard lock(mutex_);
    return workers_.size();
}

std::size_t WorkerPool::IdleWorkers() const {
    std::lock_guard lock(mutex_);
    return idle_;
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // When a job is already queued the wait returns without releasing the lock, so other
            // threads never see this worker counted as idle.
            ++idle_;
            wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
            --idle_;
            if (jobs_.empty()) return;  // stopping, and nothing left to run
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace services
