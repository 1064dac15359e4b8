#!/usr/bin/env bash
# Configures and builds one build folder: build/ (default) or build-san/ with "san"
# (AddressSanitizer and UndefinedBehaviorSanitizer over the Qt-free code).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-main}
jobs=$(nproc)
if [ "$kind" = san ]; then
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVRNW_SANITIZE=ON -DVRNW_GUI=OFF >/dev/null
  cmake --build build-san -j "$jobs"
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$jobs"
fi
