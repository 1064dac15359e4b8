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
check windows 'shell/|app/|tools/'
check platform 'shell/|windows/|engine/|batch/|report/|resources/|app/|tools/'
check jlib 'shell/|windows/|engine/|batch/|report/|platform/qt|Q[A-Z]|app/|tools/'
check engine 'shell/|windows/|batch/|report/|platform/qt|Q[A-Z]|app/|tools/'
check batch 'shell/|windows/|report/|platform/qt|Q[A-Z]|app/|tools/'
# report/tool is a program of its own (like app/) and may use batch/.
check report 'shell/|windows/|batch/|app/|tools/' tool
check resources 'shell/|windows/|report/|batch/|engine/|app/|tools/'
# Inside a folder, two modules that would know each other: the printer side knows the window
# it prints only as a PrintedReport, the application's dialogs know the application only as
# the windows' host.
check_files() {  # check_files PATTERN-OF-FORBIDDEN-INCLUDES FILE...
  local pattern=$1 hits
  shift
  hits=$(grep -nE "#include [\"<]($pattern)" "$@" || true)
  if [ -n "$hits" ]; then
    echo "$* must not include $pattern:"
    echo "$hits"
    bad=1
  fi
}
check_files 'report/(repwin|mreport)\.h' report/jprinter.h report/jprinter.cpp report/jprintou.h report/jprintou.cpp
check_files 'shell/varnw\.h' shell/varnwdlg.h shell/varnwdlg.cpp
# A relative path out of its folder would go round the include paths the build gives each
# folder.
hits=$(grep -rnE '#include "\.\./' app batch engine fuzz jlib platform report resources shell tools windows \
  --include='*.h' --include='*.cpp' || true)
if [ -n "$hits" ]; then
  echo "includes must not climb out of their folder:"
  echo "$hits"
  bad=1
fi
exit $bad
