#pragma once
// Which of Google Benchmark's reported runs give a program's figures: the median of repetitions or,
// without repetitions, a run that ran (a skipped or empty one gives none).
#include <benchmark/benchmark.h>

namespace bench {

using Run = benchmark::BenchmarkReporter::Run;

inline bool IsMedian(const Run& r) {
    return r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
}

inline bool IsFigure(const Run& r) {
    return IsMedian(r) || (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred);
}

}  // namespace bench
