#!/usr/bin/env bash
# Checks that the folders depend one way (see DEVELOPERS.md): a folder includes nothing from
# the folders above it. Prints every include that points up and fails when there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
bad=0
check() {  # check FOLDER PATTERN-OF-FORBIDDEN-INCLUDES [FOLDER-TO-LEAVE-OUT]
  local hits
  hits=$(grep -rnE "#include [\"<]($2)" "$1" --include='*.h' --include='*.cpp' ${3:+--exclude-dir="$3"} || true)
  if [ -n "$hits" ]; then
    echo "$1 must not include $2:"
    echo "$hits"
    bad=1
  fi
}
check windows 'shell/'
check platform 'shell/|windows/|engine/|batch/|report/|resources/(menus|hints|dialogs|pixelart|restables)'
check jlib 'shell/|windows/|engine/|batch/|report/|platform/qt|Q[A-Z]'
check engine 'shell/|windows/|batch/|report/|platform/qt|Q[A-Z]'
check batch 'shell/|windows/|report/|platform/qt|Q[A-Z]'
# report/tool is a program of its own (like app/) and may use batch/.
check report 'shell/|windows/|batch/' tool
exit $bad
