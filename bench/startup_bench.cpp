// Start-up of the quarnix executable for a short command, beside /bin/true started the same way:
// what a player or a script waits for before anything happens.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench/ratio.h"

extern char** environ;

namespace {

// A data directory of the bench's own, removed when the bench ends.
const std::string& DataDir() {
    struct Made {
        std::string path;
        Made() {
            std::string pattern = (std::filesystem::temp_directory_path() / "quarnix-startup-XXXXXX").string();
            const char* made = mkdtemp(pattern.data());
            path = made ? made : "";
        }
        ~Made() {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
    };
    static const Made dir;
    return dir.path;
}

// Wall-clock seconds from spawning `args` (output dropped) to its exit; negative when it fails.
double RunOnce(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// Each iteration starts `args` and /bin/true alternately, a few times each, and keeps the fastest
// start of each: a shared machine only ever adds to a start-up, so the least of several is the
// figure that holds from run to run, and starting the two in turn means a change of load between
// them moves both alike. The iteration's time is the command's; the case's ratio is the median of
// the command's starts over the median of /bin/true's.
void TimeStartsBesideTrue(benchmark::State& s, const char* ratioName, const std::vector<std::string>& args) {
    constexpr int kStartsPerIteration = 5;
    const std::vector<std::string> trueArgs{"/bin/true"};
    if (RunOnce(args) < 0) {  // also creates the store the timed runs read
        s.SkipWithError(("cannot run " + args[0]).c_str());
        return;
    }
    std::vector<double> commandTimes, trueTimes;
    for (auto _ : s) {
        double bestCommand = 1e9, bestTrue = 1e9;
        for (int i = 0; i < kStartsPerIteration; ++i) {
            const double t0 = RunOnce(trueArgs);
            const double t1 = RunOnce(args);
            if (t0 < 0 || t1 < 0) {
                s.SkipWithError(("failed: " + (t0 < 0 ? trueArgs[0] : args[0])).c_str());
                return;
            }
            bestTrue = std::min(bestTrue, t0);
            bestCommand = std::min(bestCommand, t1);
        }
        commandTimes.push_back(bestCommand);
        trueTimes.push_back(bestTrue);
        s.SetIterationTime(bestCommand);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    const double trueMedian = median(trueTimes), commandMedian = median(commandTimes);
    s.counters["true_ms"] = trueMedian * 1e3;
    s.counters["median_ms"] = commandMedian * 1e3;
    bench::MeasuredRatio(ratioName, commandMedian, trueMedian);
}

// The build's executable, or another one to compare with (QUARNIX_STARTUP_EXE=path).
const std::string kQuarnix = std::getenv("QUARNIX_STARTUP_EXE") ? std::getenv("QUARNIX_STARTUP_EXE")
                                                                 : QUARNIX_BINARY_DIR "/app/quarnix";

void BM_StateDumpStartup(benchmark::State& s) {
    TimeStartsBesideTrue(s, "startup_state_dump", {kQuarnix, "state", "dump", "--data-dir", DataDir()});
}
BENCHMARK(BM_StateDumpStartup)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_PlayOneSecondStartup(benchmark::State& s) {
    TimeStartsBesideTrue(s, "startup_play_1s",
                         {kQuarnix, "play", "--stage", "1", "--seconds", "1", "--data-dir", DataDir()});
}
BENCHMARK(BM_PlayOneSecondStartup)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
