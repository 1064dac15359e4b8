#!/usr/bin/env bash
# Whole-process timings of vrnw-report: the 53 PNG pages of a 50-year weekly report at
# 300 dpi (one row per payment), and a comparison of 10 scenarios with its PDF and CSV.
# Prints the wall time and peak memory of each run.
#
#   bench/reportprocess.sh [VRNW_REPORT] [WORKDIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tool="${1:-$here/../build/run/vrnw-report}"
work="${2:-$here/../build/bench-reportprocess}"
tool="$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")"

rm -rf "$work"
mkdir -p "$work"
cp "$(dirname "$tool")/morttxte.t" "$work/"
cd "$work"
cat > weekly50.cas <<'CASE'
Mortgage
Rate 6.5
Years 50
FurtherPayments 0
PaymentsPerYear 52
CompoundingPerYear 2
Principal 400000
Payment 0
CASE
for n in 0 1 2 3 4 5 6 7 8 9; do
  printf 'Mortgage\nRate %s\nYears %s\nFurtherPayments 0\nPaymentsPerYear %s\nCompoundingPerYear 2\nPrincipal %s\nPayment 0\nAnniversary[%s] 10000\n' \
    "$((4 + n % 4)).25" "$((15 + n))" "$([ $((n % 2)) = 0 ] && echo 12 || echo 26)" "$((200000 + 25000 * n))" "$((n + 1))" \
    > "s$n.cas"
done

echo "53 PNG pages at 300 dpi:"
/usr/bin/time -f "  wall %e s, peak memory %M KB" "$tool" weekly50.cas -t 1 -o weekly50.pdf --png pages >/dev/null
echo "  pages: $(ls pages | wc -l)"
echo "comparison of 10 scenarios (table, PDF, CSV):"
/usr/bin/time -f "  wall %e s, peak memory %M KB" "$tool" --compare s?.cas -o compare.pdf --csv compare.csv >/dev/null
