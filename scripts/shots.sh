#!/usr/bin/env bash
# Pictures of the window application as a user sees it: a virtual display of 1280 x 1024 with
# a window manager (Xvfb and openbox), the program driven by xdotool, the screen saved by the
# build's xshot. Not a test; for looking at the program.
#
#   scripts/shots.sh [--docs] [BUILD-DIR [OUT-DIR]]
#
# Saves in OUT-DIR (default BUILD-DIR/shots-x): splash.png (the start-up picture),
# empty.png (the blank main window with its hint), icons.png (two minimized mortgage windows
# as icons), tiled.png (after Tile), cascaded.png (after Cascade), about.png (the About box),
# mortgage.png (the main window with a mortgage of examples/cases), reportoption.png (the
# report option dialog), printsetup.png (the printer set-up), report.png (the report
# window), preview.png (its print preview), and mainicon.txt: the minimized main window's
# icon property as it changes, with the time of each change (one every 500 ms, the sign in
# the other corner each time), and opened.png (the main window with a mortgage opened from
# a file by "vrnw --open", captioned with the file's name).
# window-mortgage.png, window-report.png and window-preview.png are the main window with a
# mortgage, with its report, and the print preview, each cut to its window and frame; with
# --docs they also replace the README's pictures in docs/.
#
# The mortgage windows are minimized by clicking their title bars' minimize buttons, at the
# places they have with the default fonts when the main window stands at 60,40 in 1100 x 800.
set -euo pipefail
docs=0
if [ "${1:-}" = --docs ]; then
  docs=1
  shift
fi
build="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
out="${2:-$build/shots-x}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d /tmp/vrnw-shots-XXXXXX)"
# The folder holds its own text table, so the built vrnw (which opens its window library from
# its own place) runs there as in a program folder.
cp "$build/run/morttxte.t" "$build/run/varnwe.hlp" "$work/"
# Every new mortgage window starts from one of the example cases, with a client.
source="$(cd "$(dirname "$0")/.." && pwd)"
(cd "$work" && "$build/run/vrnw-defaults" "$source/examples/cases/anniversary_yearly.cas" \
  --title Ms. --client-first Ada --client-last Brenner -o mortgage.v >/dev/null)
cp "$source/examples/cases/anniversary_yearly.cas" "$work/"

display=":$((150 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=0
program=0
cleanup() {
  for pid in "$program" "$wm" "$xvfb"; do
    [ "$pid" -ne 0 ] && kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
# The program's settings (window place, recent files) stay in the scratch folder.
export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

shot() { "$build/tests/gui/xshot" "$out/$1" 2>/dev/null; }
# The main window, found by its caption, at 60,40 in 1100 x 800 and active (sets win).
placeMainWindow() {
  win=$(xdotool search --sync --onlyvisible --name '^Varnholt$' | head -1)
  xdotool windowsize --sync "$win" 1100 800
  xdotool windowmove --sync "$win" 60 40
  xdotool windowactivate --sync "$win"
  sleep 1
}
# The active window with the frame the window manager draws around it.
winshot() {
  local id extents l r t b x y w h
  id=$(xdotool getactivewindow)
  read -r x y w h < <(xwininfo -id "$id" | awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
    /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x, y, w, h}')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r l r t b <<< "${extents:-0,0,0,0}"
  "$build/tests/gui/xshot" "$out/$1" $((x > l ? x - l : 0)) $((y > t ? y - t : 0)) \
    $((w + l + r)) $((h + t + b)) 2>/dev/null
}
menu() { xdotool key "alt+$1"; sleep 0.6; xdotool key "$2"; sleep 1.2; }
# The Mortgage menu of menu 5 (open mortgage windows), opened with the mouse.
mortgage() { xdotool mousemove 134 48 click 1; sleep 0.6; xdotool key "$1"; sleep 1.2; }

(cd "$work" && exec "$build/run/vrnw" 2>/dev/null) &
program=$!
# The house is drawn line by line (22 x 30 ms), then held for two seconds.
sleep 2.0
shot splash.png
sleep 2.5
placeMainWindow
shot empty.png

for k in 1 2 3; do menu m n; done
xdotool mousemove 383 308 click 1   # Mortgage 3's minimize button
sleep 1.5
xdotool mousemove 763 106 click 1   # Mortgage 2's minimize button
sleep 1.5
shot icons.png
mortgage n
mortgage t
shot tiled.png
mortgage c
shot cascaded.png
mortgage l
xdotool mousemove 310 48 click 1    # the Help menu
sleep 0.7
xdotool key a
sleep 1.2
shot about.png
xdotool key Return
sleep 0.5

# A mortgage, its report option dialog, the printer set-up the first report runs, the
# report window and its print preview.
menu m n
shot mortgage.png
# For the README the main window is cut to a size that the form fills.
xdotool windowsize --sync "$win" 700 380
sleep 1
winshot window-mortgage.png
xdotool windowsize --sync "$win" 1100 800
sleep 1
xdotool key alt+r
sleep 1.2
shot reportoption.png
xdotool key Return
sleep 1.5
shot printsetup.png
xdotool key Return
sleep 2.5
shot report.png
winshot window-report.png
xdotool key alt+r
sleep 3
shot preview.png
winshot window-preview.png
xdotool key Escape
sleep 0.7
xdotool key Escape
sleep 0.7
mortgage l

xdotool windowminimize --sync "$win"
sleep 1.5
: > "$out/mainicon.txt"
timeout 2.2 xprop -spy -id "$win" _NET_WM_ICON | while IFS= read -r line; do
  case "$line" in
    _NET_WM_ICON*) printf '%s %s\n' "$(date +%s.%N | cut -c1-14)" "$line" ;;
    *) printf '%s\n' "$line" ;;
  esac
done >> "$out/mainicon.txt" || true

# The main window with a mortgage opened from a file, as a file manager would start it.
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
(cd "$work" && exec "$build/run/vrnw" --open anniversary_yearly.cas 2>/dev/null) &
program=$!
sleep 4.5
placeMainWindow
shot opened.png
if [ "$docs" = 1 ]; then
  for name in mortgage report preview; do
    cp "$out/window-$name.png" "$source/docs/window-$name.png"
  done
fi
echo "pictures in $out"
