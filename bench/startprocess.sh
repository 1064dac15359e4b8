#!/usr/bin/env bash
# The start of vrnw's command-line roads against a program that loads no window libraries:
# `vrnw -P` (writes the model parameter file) and `vrnw -a` on an empty list (the batch with
# no cases), each held against `vrnw-params --show`, which starts the same way (text table,
# defaults, parameters) and prints. Prints the best wall and CPU time of each and the ratios;
# the goal is at most 2 times.
#
#   bench/startprocess.sh [RUNDIR] [WORKDIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
run="$(cd "${1:-$here/../build/run}" && pwd)"
work="${2:-$here/../build/bench-startprocess}"

rm -rf "$work"
mkdir -p "$work"
cp "$run/morttxte.t" "$work/"
: > "$work/empty"
for road in "-P" "-a -fempty"; do
  python3 -u "$here/proctime.py" --runs "${RUNS:-20}" --cwd "$work" --goal 2 \
    "vrnw $road" "$run/vrnw $road" "vrnw-params --show" "$run/vrnw-params --show"
done
