#!/usr/bin/env bash
# Whole-process timings of vrnw-report: the PNG pages (54) of a 50-year weekly report at
# 300 dpi (one row per payment; goal: under 3 s wall on 2 cores), held against Ghostscript
# making 8-bit gray PNG pages of the same PDF at the same resolution when it is installed;
# and a comparison of 10 scenarios with its PDF and CSV. Prints the best wall and CPU time
# of RUNS runs (default 3), the ratio to the peer, and the peak memory of one run.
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

echo "PNG pages at 300 dpi of a 50-year weekly report, and its PDF (goal: under 3 s wall on 2 cores):"
/usr/bin/time -f "  one run: peak memory %M KB" "$tool" weekly50.cas -t 1 -o weekly50.pdf --png pages >/dev/null
echo "  pages: $(ls pages | wc -l), $(du -sk pages | cut -f1) KB"
peer=()
if command -v gs >/dev/null; then
  mkdir -p gspages
  peer=("gs pnggray -r300" "gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=pnggray -r300 -sOutputFile=gspages/p-%03d.png weekly50.pdf")
fi
python3 -u "$here/proctime.py" --runs "${RUNS:-3}" \
  "vrnw-report --png" "$tool weekly50.cas -t 1 -o weekly50.pdf --png pages" "${peer[@]}"
echo "comparison of 10 scenarios (table, PDF, CSV):"
/usr/bin/time -f "  one run: peak memory %M KB" "$tool" --compare s?.cas -o compare.pdf --csv compare.csv >/dev/null
python3 -u "$here/proctime.py" --runs "${RUNS:-3}" "vrnw-report --compare" "$tool --compare s0.cas s1.cas s2.cas s3.cas s4.cas s5.cas s6.cas s7.cas s8.cas s9.cas -o compare.pdf --csv compare.csv"
