// Speed of the schedule: building the longest default schedule (also under a plan of rate
// changes), and rendering a payment-by-payment text schedule at its row limit and writing it
// as pages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/mortfunc.h"
#include "engine/repparam.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"

namespace {

// Loads the compiled text table once; messages (the row-limit warning) are only recorded.
void prepare()
{
    static bool done = false;
    static RecordingMessageBackend quiet;
    if (done)
        return;
    setMessageBackend(&quiet);
    theTexts().load(VRNW_RUNDIR "/morttxte.t");
    done = true;
}

void longest(CoreData& d)
{
    d.principal = 400000;
    d.rate = 0.065;
    d.compoundingPerYear = 2;
    d.paymentsPerYear = 52;
    d.years = 50;
    MortCalc(d).solve();
}

void BM_ComputeSchedule50Years52(benchmark::State& state)
{
    prepare();
    CoreData d;
    longest(d);
    MortCalc calc(d);
    for (auto _ : state) {
        calc.clearStatus();
        benchmark::DoNotOptimize(calc.ComputeSchedule());
    }
}
BENCHMARK(BM_ComputeSchedule50Years52)->Unit(benchmark::kMicrosecond);

// The floor BM_ComputeSchedule50Years52 is held against: the same arithmetic on the same
// figures (interest of the previous balance, the payment's parts, the lump sums at the ends
// of years, the sums for the largest amount) in a bare loop over four arrays, without the
// record, its vectors or their checks. bench/schedulefloor.sh prints the ratio.
struct BareSchedule {
    std::vector<double> balance, principalPart, interestPart, accumulated;
};

double bareScheduleLoop(const CoreData& d, double i, BareSchedule& s)
{
    const int F = d.paymentsPerYear;
    const long N = (static_cast<long>(d.years) + 1) * F;
    const double payment = d.payment;
    double previous = d.principal, interestSoFar = 0, yearInterest = 0, yearPrincipal = 0, largest = previous;
    s.balance[0] = previous;
    long year = 0;
    int untilYearEnd = F;
    for (long k = 1; k <= N; ++k) {
        const double interest = previous * i;
        s.interestPart[k] = interest;
        yearInterest += interest;
        yearPrincipal += payment - interest;
        double b = previous + interest - payment;
        if (--untilYearEnd == 0) {
            largest = std::max({largest, yearInterest, yearPrincipal});
            yearInterest = yearPrincipal = 0;
            untilYearEnd = F;
            if (++year < MORTGAGE_DATA::kAnniversaries)
                b -= static_cast<double>(d.anniversary[year]);
        }
        const bool ended = !(b > 0);
        if (ended)
            b = 0;
        s.balance[k] = b;
        previous = b;
        s.principalPart[k] = payment - interest;
        interestSoFar += interest;
        s.accumulated[k] = interestSoFar;
        if (ended)
            break;
    }
    return std::max({largest, yearInterest, yearPrincipal, interestSoFar});
}

void BM_BareScheduleLoop50Years52(benchmark::State& state)
{
    prepare();
    CoreData d;
    longest(d);
    MortCalc calc(d);
    calc.ComputeSchedule();
    const size_t slots = static_cast<size_t>(d.balance.count());
    BareSchedule s{std::vector<double>(slots), std::vector<double>(slots), std::vector<double>(slots),
                   std::vector<double>(slots)};
    const double i = MortCalc::periodicRate(d);
    bareScheduleLoop(d, i, s);
    // The same figures, or it is no floor of the same work.
    for (size_t k = 0; k < slots; ++k)
        if (s.balance[k] != d.balance.at(static_cast<uint16_t>(k)) ||
            s.accumulated[k] != d.accumulatedInterest.at(static_cast<uint16_t>(k))) {
            state.SkipWithError("the bare loop's figures differ from the schedule's");
            return;
        }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareScheduleLoop(d, i, s));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareScheduleLoop50Years52)->Unit(benchmark::kMicrosecond);

// The same schedule under a plan of ten rate changes, every five years (and one after two and
// a half): re-solved payments at rising rates, kept payments at falling ones. Its time is
// held against BM_ComputeSchedule50Years52 (goal: at most 1.5 times).
void BM_ComputeSchedulePlan10Changes50Years52(benchmark::State& state)
{
    prepare();
    CoreData d;
    longest(d);
    TermPlan plan;
    plan.rateChanges.push_back({131, 0.06, false});
    for (int j = 1; j <= 9; ++j)
        plan.rateChanges.push_back({260 * j + 1, j % 2 ? 0.07 : 0.055, j % 2 == 1});
    MortCalc calc(d);
    calc.plan = &plan;
    for (auto _ : state) {
        calc.clearStatus();
        if (calc.ComputeSchedule() != 0)
            state.SkipWithError("plan refused");
        benchmark::DoNotOptimize(d.balance.data());
    }
}
BENCHMARK(BM_ComputeSchedulePlan10Changes50Years52)->Unit(benchmark::kMicrosecond);

void BM_RenderPaymentsAtRowLimitAndWritePages(benchmark::State& state)
{
    prepare();
    CoreData d;
    d.principal = 400000;
    d.rate = 0.065;
    d.paymentsPerYear = 24;
    d.years = 25;  // 25 + 26 × 24 + 1 = 650 rows exactly
    MortCalc(d).solve();
    MortFunc f(d);
    const std::string out = (std::filesystem::temp_directory_path() / "vrnw-bench.out").string();
    for (auto _ : state) {
        f.clear();
        f.Render(1);
        f.WritePages(out.c_str());
        if (f.status != 0 || f.rowCount != 650)
            state.SkipWithError("render failed");
    }
    std::remove(out.c_str());
}
BENCHMARK(BM_RenderPaymentsAtRowLimitAndWritePages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
