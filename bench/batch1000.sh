#!/usr/bin/env bash
# Generates a list of 1,000 batch cases (mixed payment frequencies, yearly rows) with their
# expected files, and times the whole batch test as a process against its I/O floor: a
# program that makes only the batch's reads, writes and renames for the same cases
# (bench/batchfloor.cpp). Prints the wall and CPU time of each (best of RUNS, default 5) and
# their ratio; the goal is at most 1.3 times the floor.
#
#   bench/batch1000.sh [VRNW] [WORKDIR] [FLOOR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
vrnw="${1:-$here/../build/run/vrnw}"
work="${2:-$here/../build/bench-batch1000}"
floor="${3:-$here/../build/bench/batch_io_floor}"
vrnw="$(cd "$(dirname "$vrnw")" && pwd)/$(basename "$vrnw")"
floor="$(cd "$(dirname "$floor")" && pwd)/$(basename "$floor")"

rm -rf "$work"
mkdir -p "$work/cases"
cp "$(dirname "$vrnw")/morttxte.t" "$work/"
python3 - "$work" <<'PY'
import math, random, sys
work = sys.argv[1]
random.seed(7)
with open(f"{work}/datalist", "w") as lst:
    for n in range(1000):
        F = [12, 24, 26, 52][n % 4]
        C = random.choice([2, 12])
        R = random.choice([3.5, 4.25, 5.0, 6.1, 7.75])
        Y = random.randint(5, 35)
        P = random.randint(50, 900) * 1000
        i = (1 + R / 100 / C) ** (C / F) - 1
        pmt = math.ceil(P * i / (1 - (1 + i) ** -(F * Y)) * 100) / 100
        name = f"cases/c{n:04d}.cas"
        with open(f"{work}/{name}", "w") as c:
            c.write(f"Mortgage\nRate {R}\nYears {Y}\nFurtherPayments 0\nPaymentsPerYear {F}\n"
                    f"CompoundingPerYear {C}\nPrincipal {P}\nPayment {pmt:.2f}\n")
        open(f"{work}/c{n:04d}.std", "w").close()
        lst.write(name + "\n")
PY
cd "$work"
# A first run writes the results; they become the expected files, so that every timed run
# compares whole files (and finds them equal).
"$vrnw" -a -fdatalist >/dev/null || true
for out in c*.out; do cp "$out" "${out%.out}.std"; done
"$vrnw" -a -fdatalist >/dev/null
echo "cases compared equal: $(grep -c ' - OK$' mortgage.rep) of $(wc -l < datalist)"
# The floor's list: each case with the sizes of its normalised file and its result.
while read -r name; do
  base="${name##*/}"
  echo "$name $(stat -c %s "${name%.cas}.dat") $(stat -c %s "${base%.cas}.out")"
done < datalist > floorlist
/usr/bin/time -f "one batch run: peak memory %M KB" "$vrnw" -a -fdatalist >/dev/null
python3 -u "$here/proctime.py" --runs "${RUNS:-5}" --goal 1.3 \
  "batch (vrnw -a)" "$vrnw -a -fdatalist" "I/O floor" "$floor floorlist"
