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
# From the bottom up: each folder names the folders above it, which it must not include.
check platform 'shell/|windows/|reportwin/|pages/|exports/|app/|startup/|batch/|cases/|engine/|resources/|tools/'
check resources 'shell/|windows/|reportwin/|pages/|exports/|app/|startup/|batch/|cases/|engine/|tools/'
check jlib 'shell/|windows/|reportwin/|pages/|exports/|app/|startup/|batch/|cases/|engine/|tools/|platform/qt|Q[A-Z]'
check engine 'shell/|windows/|reportwin/|pages/|exports/|app/|startup/|batch/|cases/|tools/|platform/qt|Q[A-Z]'
check cases 'shell/|windows/|reportwin/|pages/|exports/|app/|startup/|batch/|tools/|platform/qt|Q[A-Z]'
check startup 'shell/|windows/|reportwin/|pages/|exports/|app/|batch/|cases/|tools/|platform/qt|Q[A-Z]'
check batch 'shell/|windows/|reportwin/|pages/|exports/|app/|startup/|tools/|platform/qt|Q[A-Z]'
# The exports are text over the engine alone; the pages draw on the abstract device.
check exports 'shell/|windows/|reportwin/|pages/|app/|startup/|batch/|cases/|tools/|platform/|Q[A-Z]'
check pages 'shell/|windows/|reportwin/|app/|startup/|batch/|cases/|tools/|platform/qt|platform/printer|Q[A-Z]'
check reportwin 'shell/|windows/|app/|startup/|batch/|cases/|tools/'
check windows 'shell/|app/|startup/|batch/|tools/'
check shell 'app/|batch/|tools/'
# The programs beside vrnw (tools/) never reach into the application or its shell.
check tools 'shell/|app/'
# Inside a folder, two modules that would know each other: the printer side knows the window
# it prints only as a PrintedReport, the application's dialogs know the application only as
# the windows' host, and its help and printer watch do not know it.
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
check_files 'reportwin/(repwin|mreport)\.h' reportwin/jprinter.h reportwin/jprinter.cpp reportwin/jprintou.h reportwin/jprintou.cpp
check_files 'shell/varnw\.h' shell/varnwdlg.h shell/varnwdlg.cpp shell/contexthelp.h shell/contexthelp.cpp shell/printerwatch.h \
  shell/printerwatch.cpp
# A relative path out of its folder would go round the include paths the build gives each
# folder.
hits=$(grep -rnE '#include "\.\./' app batch cases engine exports fuzz jlib pages platform reportwin resources shell startup tools windows \
  --include='*.h' --include='*.cpp' || true)
if [ -n "$hits" ]; then
  echo "includes must not climb out of their folder:"
  echo "$hits"
  bad=1
fi
exit $bad
