#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET ...]     (default 30 seconds, every target)
#
# The harness works in a private temporary folder, so every path given to a target is
# absolute. Corpora live in build-fuzz/corpus/<target>, seeded from fuzz/seeds/<target>. A crash,
# hang, leak or sanitizer report fails the run and leaves its input in
# build-fuzz/artifacts/<target>/; copy it to tests/data/fuzz/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(texttable defaults parameters casefile report numbers)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVRNW_FUZZ=ON -DVRNW_GUI=OFF -DVRNW_BENCH=OFF -DVRNW_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

status=0
for t in "${targets[@]}"; do
  corpus=$root/build-fuzz/corpus/$t
  artifacts=$root/build-fuzz/artifacts/$t
  mkdir -p "$corpus" "$artifacts"
  cp -n fuzz/seeds/$t/* "$corpus/" 2>/dev/null || true
  echo "== fuzz_$t for ${seconds}s"
  if ! build-fuzz/fuzz/fuzz_$t "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=4096 -artifact_prefix="$artifacts/" -print_final_stats=1 2> "build-fuzz/fuzz_$t.log"; then
    echo "fuzz_$t FAILED; see build-fuzz/fuzz_$t.log" >&2
    tail -40 "build-fuzz/fuzz_$t.log" >&2
    status=1
  else
    grep -E 'DONE|^stat::number_of_executed_units' "build-fuzz/fuzz_$t.log" | tail -2
  fi
done
exit "$status"
