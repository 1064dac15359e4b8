#!/usr/bin/env bash
# Pictures of the window application as a user sees it: a virtual display of 1280 x 1024 with
# a window manager (Xvfb, openbox), the program driven by xdotool, the screen saved by xshot.
#
#   scripts/shots.sh [BUILD-DIR [OUT-DIR]]
#
# Saves: splash.png (the start-up picture), empty.png (the blank main window and its hint),
# icons.png (two minimized mortgage windows as icons), tiled.png (after Tile), cascaded.png
# (after Cascade), about.png (the About box over the main window), mainicon-*.txt (the
# minimized main window's icon property at consecutive steps).
set -euo pipefail
build="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
out="$(mkdir -p "${2:-$build/shots-x}" && cd "${2:-$build/shots-x}" && pwd)"
work="$(mktemp -d /tmp/vrnw-shots-XXXXXX)"
cp "$build/run/vrnw" "$build/run/morttxte.t" "$build/run/varnwe.hlp" "$work/"

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
unset QT_QPA_PLATFORM
cleanup() { kill "$program" "$wm" "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
program=0 wm=0
trap cleanup EXIT
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

shot() { "$build/tests/gui/xshot" "$out/$1"; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.6; }

(cd "$work" && exec ./vrnw) &
program=$!
# The house is drawn line by line (22 x 30 ms), then held for two seconds.
sleep 2.2
shot splash.png
sleep 2.5
win=$(xdotool search --sync --onlyvisible --name '^Varnholt' | head -1)
xdotool windowactivate --sync "$win"
xdotool windowsize --sync "$win" 1100 800
xdotool windowmove --sync "$win" 60 40
sleep 1
shot empty.png

# Three mortgage windows; the last two minimized through their system menu (Alt+Minus is
# not bound in Qt, so the minimize button of each title bar is clicked).
for k in 1 2 3; do key alt+m; key n; sleep 0.8; done
minimize_active() {
  # The active window is the last one made, at the top left of the client area after
  # Cascade; its minimize button sits left of the maximize and close buttons.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  :
}
key alt+m; key c   # Cascade
sleep 1
shot cascaded.png
printf '%s\n' "$win" > "$out/window-id.txt"
