#!/usr/bin/env bash
# Runs the example batch suite: yearly rows (vrnw -a) and payment rows (vrnw -p).
#
#   examples/run-suite.sh [VRNW [WORKDIR]]
#
# The suite is copied into WORKDIR (default build/examples-run) so that the result files
# ("out"), the normalised cases ("dat") and the summaries ("mortgage.rep") stay out of the
# source tree. Exits non-zero when a case differs from its expected file.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
vrnw="${1:-$here/../build/run/vrnw}"
work="${2:-$here/../build/examples-run}"
vrnw="$(cd "$(dirname "$vrnw")" && pwd)/$(basename "$vrnw")"
rundir="$(dirname "$vrnw")"

rm -rf "$work"
mkdir -p "$work"
cp -r "$here/cases" "$here/yearly" "$here/payments" "$work/"
status=0
for suite in yearly:-a payments:-p; do
  folder=${suite%%:*}
  option=${suite##*:}
  cp "$rundir/morttxte.t" "$work/$folder/"
  echo "== $folder ($option)"
  (cd "$work/$folder" && "$vrnw" "$option" -fdatalist) || status=$?
  cat "$work/$folder/mortgage.rep"
  if grep -q -- ' - Different' "$work/$folder/mortgage.rep"; then
    status=1
  fi
done
if [ "$status" -eq 0 ]; then
  echo "Every case equals its expected file."
else
  echo "Some cases differ from their expected files (see above)." >&2
fi
exit "$status"
