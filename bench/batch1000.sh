#!/usr/bin/env bash
# Generates a list of 1,000 batch cases (mixed payment frequencies, yearly rows) and runs
# the whole batch test once as a process, printing its wall time and peak memory.
#
#   bench/batch1000.sh [VRNW] [WORKDIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
vrnw="${1:-$here/../build/run/vrnw}"
work="${2:-$here/../build/bench-batch1000}"
vrnw="$(cd "$(dirname "$vrnw")" && pwd)/$(basename "$vrnw")"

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
/usr/bin/time -f "wall %e s, peak memory %M KB" "$vrnw" -a -fdatalist
echo "cases: $(grep -c ' - ' mortgage.rep)"
