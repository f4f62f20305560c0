// The benches' main: runs the benchmarks as usual, then prints each registered ratio.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio.h"

namespace {

struct RatioCase {
    std::string name, engine, baseline;
};

std::vector<RatioCase>& Cases() {
    static std::vector<RatioCase> cases;
    return cases;
}

struct MeasuredCase {
    std::string name;
    double ratio;
};

std::vector<MeasuredCase>& Measured() {
    static std::vector<MeasuredCase> cases;
    return cases;
}

// The console output as usual (coloured only on a terminal), keeping each run's time per
// iteration: the CPU time, which other work on a shared machine disturbs least, or the manual
// time of a benchmark that times a part of its iteration itself.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.benchmark_name().ends_with("/manual_time")
                                                  ? run.GetAdjustedRealTime()
                                                  : run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

namespace bench {
bool Ratio(std::string name, std::string engineBenchmark, std::string baselineBenchmark) {
    Cases().push_back({std::move(name), std::move(engineBenchmark), std::move(baselineBenchmark)});
    return true;
}

void MeasuredRatio(const std::string& name, double engineSeconds, double baselineSeconds) {
    if (baselineSeconds <= 0) return;
    for (MeasuredCase& c : Measured())
        if (c.name == name) {
            c.ratio = engineSeconds / baselineSeconds;
            return;
        }
    Measured().push_back({name, engineSeconds / baselineSeconds});
}
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    for (const RatioCase& c : Cases()) {
        auto engine = reporter.times.find(c.engine);
        auto baseline = reporter.times.find(c.baseline);
        if (engine == reporter.times.end() || baseline == reporter.times.end() || baseline->second <= 0)
            continue;  // filtered out or skipped
        std::printf("ratio %s %.3f\n", c.name.c_str(), engine->second / baseline->second);
    }
    for (const MeasuredCase& c : Measured()) std::printf("ratio %s %.3f\n", c.name.c_str(), c.ratio);
    return 0;
}
