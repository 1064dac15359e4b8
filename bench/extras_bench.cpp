// Speed of the further outputs of vrnw-report inside one process: the CSV and JSON of the
// longest weekly schedule (50 years, 2,600 payments and 52 further slots), its totals and payoff (two
// schedules), and solving the rate by bisection.
#include <benchmark/benchmark.h>

#include "bench/benchcase.h"
#include "engine/mortcalc.h"
#include "engine/payoff.h"
#include "engine/ratesolve.h"
#include "engine/repparam.h"
#include "engine/schedrows.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "exports/schedexport.h"

namespace {

void BM_ScheduleCsv(benchmark::State& state)
{
    const CoreData& d = weeklyFiftyYears();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string csv = scheduleCsv(scheduleRows(d));
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["rows"] = static_cast<double>(scheduleRows(d).size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScheduleCsv)->Unit(benchmark::kMillisecond);

void BM_ScheduleJsonWithTotals(benchmark::State& state)
{
    const CoreData& d = weeklyFiftyYears();
    for (auto _ : state) {
        PayoffSummary s;
        payoffSummary(d, s);
        const std::string json = scheduleJson("weekly", d, s, scheduleRows(d));
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_ScheduleJsonWithTotals)->Unit(benchmark::kMillisecond);

void BM_SolveRate(benchmark::State& state)
{
    for (auto _ : state) {
        const RateSolution s = solveRate(85000, 818.15, 300, 2, 12);
        benchmark::DoNotOptimize(s.rate);
    }
}
BENCHMARK(BM_SolveRate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
