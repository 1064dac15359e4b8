#!/usr/bin/env bash
# Measures the window application's start: from process start to the first painted frame
# (before the start-up picture and its hold). Runs vrnw RUNS times (default 10) under a
# virtual display and prints each time and the median in milliseconds.
#   bench/firstframe.sh [BUILD_DIR] [RUNS]
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
build="$(cd "${1:-build}" && pwd)"
runs=${2:-10}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$self" "$build" "$runs"
fi
cd "$build/run"
run_once() {
  local start end
  start=$(date +%s%3N)
  end=$(VRNW_FIRST_PAINT_PROBE=1 ./vrnw 2>&1 | sed -n 's/^first-paint //p')
  echo $((end - start))
}
times=()
for _ in $(seq "$runs"); do times+=("$(run_once)"); done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "runs: %d  min: %d ms  median: %d ms  max: %d ms\n", NR, a[1], a[int((NR+1)/2)], a[NR]}'
