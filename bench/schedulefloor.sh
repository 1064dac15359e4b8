#!/usr/bin/env bash
# The schedule against its floor: BM_ComputeSchedule50Years52 (2,650 weekly payments through
# MortCalc) and BM_BareScheduleLoop50Years52 (the same arithmetic in a bare loop), each
# repeated; prints the lowest CPU time per run of each and their ratio.
#
#   bench/schedulefloor.sh [SCHEDULE_BENCH] [REPETITIONS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bench="${1:-$here/../build/bench/schedule_bench}"
"$bench" --benchmark_filter='^BM_(ComputeSchedule|BareScheduleLoop)50Years52$' \
  --benchmark_repetitions="${2:-10}" --benchmark_format=json 2>/dev/null | python3 -c '
import json, os, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"]
best = {}
for b in runs:
    name = b["run_name"]
    best[name] = min(best.get(name, float("inf")), b["cpu_time"])
schedule, bare = best["BM_ComputeSchedule50Years52"], best["BM_BareScheduleLoop50Years52"]
print(f"load average {os.getloadavg()[0]:.2f}; lowest CPU time per run")
print(f"  schedule (MortCalc)  {schedule:7.2f} us")
print(f"  bare loop            {bare:7.2f} us")
print(f"  schedule / bare loop:  CPU {schedule / bare:.2f}×")
'
