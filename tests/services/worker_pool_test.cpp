/*
 * Drives the pool from the test's own thread and looks at which threads run the jobs and how many
 * exist. Together the tests fix its life cycle: no threads at first, reuse of an idle worker,
 * growth up to the limit, a shutdown that finishes the queue, and inline running after that.
 */
#include "services/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace services {
namespace {

// Jobs that hold their worker until the gate opens, counting how many run at once.
struct Gate {
    // Guards every field below while jobs are running.
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int running = 0;
    int most = 0;
    int done = 0;

    std::function<void()> Job() {
        return [this] {
            std::unique_lock lock(mutex);
            most = std::max(most, ++running);
            changed.notify_all();
            // Jobs that start after the gate has opened find the condition true and pass straight
            // through.
            changed.wait(lock, [this] { return open; });
            --running;
            ++done;
        };
    }
    void WaitRunning(int n) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return running >= n; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

TEST(WorkerPool, OneRequestAtATimeKeepsOneWorker) {
    WorkerPool pool(8);
    EXPECT_EQ(pool.Workers(), 0u);  // none until there is work
    for (int i = 0; i < 5; ++i) {
        std::promise<std::thread::id> ran;
        pool.Enqueue([&ran] { ran.set_value(std::this_thread::get_id()); });
        EXPECT_NE(ran.get_future().get(), std::this_thread::get_id());
        while (pool.IdleWorkers() != 1) std::this_thread::yield();  // back waiting for the next
    }
    EXPECT_EQ(pool.Workers(), 1u);
}

TEST(WorkerPool, GrowsToItsLimitAndShutdownRunsWhatIsQueued) {
    constexpr int kMost = 3;
    // Declared before the pool so that it outlives the workers, whose jobs hold a pointer to it.
    Gate gate;
    WorkerPool pool(kMost);
    // Seven jobs for three workers, so four stay queued behind the closed gate.
    for (int i = 0; i < kMost + 4; ++i) pool.Enqueue(gate.Job());
    gate.WaitRunning(kMost);
    EXPECT_EQ(pool.Workers(), static_cast<std::size_t>(kMost));
    // Shutdown blocks this thread until the jobs end, so another thread has to open the gate.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.Open();
    });
    pool.Shutdown();  // waits for the queued jobs too
    opener.join();
    EXPECT_EQ(gate.done, kMost + 4);
    EXPECT_EQ(gate.most, kMost);
    EXPECT_EQ(pool.Workers(), 0u);

    // Queued after the shutdown: runs at once, here.
    std::thread::id ranOn;
    pool.Enqueue([&ranOn] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(WorkerPool, ALimitOfZeroStillRunsJobs) {
    WorkerPool pool(0);
    std::promise<void> ran;
    pool.Enqueue([&ran] { ran.set_value(); });
    ran.get_future().get();
    EXPECT_EQ(pool.Workers(), 1u);
}

}  // namespace
}  // namespace services
