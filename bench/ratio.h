#pragma once

#include <string>

namespace bench {

// Names a case whose figure is an engine benchmark's time over its baseline's, both run in the
// same binary so a busy machine slows both alike. After every benchmark has run, each case prints
// one line `ratio <case> <engine/baseline>`; scripts/bench --check compares them with
// bench/goals.txt. Register at namespace scope: `const bool r = bench::Ratio(...);`.
bool Ratio(std::string name, std::string engineBenchmark, std::string baselineBenchmark);

// A case whose engine time and baseline time come from one run of one benchmark (its baseline a
// part of the same work, timed apart): printed with the others after every benchmark has run.
// A later call for the same name replaces the figures.
void MeasuredRatio(const std::string& name, double engineSeconds, double baselineSeconds);

}  // namespace bench
