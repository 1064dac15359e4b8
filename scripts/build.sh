#!/usr/bin/env bash
# Configures and builds one build folder:
#   main      build/ with everything: programs, tests, benchmarks (default);
#   programs  build/, but only the programs and what they read at run time ("./run");
#   san       build-san/ (AddressSanitizer and UndefinedBehaviorSanitizer over the Qt-free
#             code, with its tests).
# "main" and "san" treat warnings as errors (VRNW_WERROR), so ./check fails on a new warning.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-main}
jobs=$(nproc)
case "$kind" in
  san)
    cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVRNW_SANITIZE=ON -DVRNW_GUI=OFF \
      -DVRNW_TESTS=ON -DVRNW_WERROR=ON >/dev/null
    cmake --build build-san -j "$jobs"
    ;;
  main)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVRNW_TESTS=ON -DVRNW_BENCH=ON \
      -DVRNW_WERROR=ON >/dev/null
    cmake --build build -j "$jobs"
    ;;
  programs)
    # The same folder as "main" (its runtime folder build/run is where ./run starts vrnw); the
    # options stay as they are, so a later ./check finds its tests where it left them.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs" --target programs
    ;;
  *)
    echo "usage: scripts/build.sh [main|programs|san]" >&2
    exit 2
    ;;
esac
