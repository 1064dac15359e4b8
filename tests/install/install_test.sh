#!/usr/bin/env bash
# The installed program: installs the build into a temporary DESTDIR and runs the installed
# programs from empty folders outside the tree, with the user's data folder in the temporary
# folder too. Then validates the desktop entry, the AppStream metadata and the manual pages.
#   install_test.sh BUILD-DIR SOURCE-DIR
set -euo pipefail
build=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
bin="$tmp/root/usr/bin"
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg"
mkdir -p "$HOME"

# -P from an empty folder: the installed text table, the model file in the working folder.
mkdir "$tmp/empty"
(cd "$tmp/empty" && "$bin/vrnw" -P) || fail "vrnw -P from an empty folder"
[ -s "$tmp/empty/mmodel.p" ] || fail "vrnw -P wrote no mmodel.p"
# The window road opens the installed window library: without a display, the library says so.
set +e
err=$(cd "$tmp/empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/vrnw" 2>&1)
set -e
[[ "$err" == *"no display"* ]] || fail "the installed vrnw's window road: $err"

# vrnw-report on an example case from an empty folder writes its PDF there.
mkdir "$tmp/report"
cp "$source/examples/cases/monthly_25y.cas" "$tmp/report/"
(cd "$tmp/report" && "$bin/vrnw-report" monthly_25y.cas >/dev/null) || fail "vrnw-report from an empty folder"
[ -s "$tmp/report/monthly_25y.pdf" ] || fail "vrnw-report wrote no PDF"

# The user's parameter file is read from the user's data folder: a cut-short one is refused
# there, by its full name.
mkdir -p "$XDG_DATA_HOME/varnholt"
printf 'short' >"$XDG_DATA_HOME/varnholt/mortgage.p"
set +e
err=$(cd "$tmp/report" && printf '' >datalist && "$bin/vrnw" -a 2>&1)
code=$?
set -e
[ "$code" -eq 36 ] || fail "a short mortgage.p in the user's folder: exit $code, expected 36 ($err)"
[[ "$err" == *"$XDG_DATA_HOME/varnholt/mortgage.p"* ]] || fail "the message names the user's file: $err"
rm "$XDG_DATA_HOME/varnholt/mortgage.p"

# A folder with its own text table uses that one (here a broken one: read error, exit 5).
mkdir "$tmp/own"
printf 'x' >"$tmp/own/morttxte.t"
set +e
(cd "$tmp/own" && "$bin/vrnw" -P 2>/dev/null)
code=$?
set -e
[ "$code" -eq 5 ] || fail "a folder's own text table was not used (exit $code, expected 5)"
[ ! -e "$tmp/own/mmodel.p" ] || fail "mmodel.p written despite the broken text table"

# Desktop entry, metadata and manual pages as the installation holds them.
share="$tmp/root/usr/share"
desktop-file-validate "$share/applications/org.varnholt.Varnholt.desktop" || fail "desktop entry"
grep -qx 'MimeType=application/x-varnholt-mortgage;' "$share/applications/org.varnholt.Varnholt.desktop" ||
  fail "the desktop entry does not open mortgage files"
# The mortgage file type: its database, made as a package's trigger would, knows *.cas.
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "mime type"
grep -q '^[0-9]*:application/x-varnholt-mortgage:\*\.cas$' "$share/mime/globs2" || fail "mime type *.cas"
grep -q '^application/x-varnholt-mortgage:varnholt$' "$share/mime/icons" || fail "mime type icon"
appstreamcli validate --no-net "$share/metainfo/org.varnholt.Varnholt.metainfo.xml" >/dev/null || fail "metainfo"
for page in "$share"/man/man1/*.1.gz; do
  mandoc -T lint -W warning "$page" || fail "manual page $page"
done
for size in 16x16 32x32 48x48 256x256 scalable; do
  ls "$share/icons/hicolor/$size/apps/"varnholt.* >/dev/null || fail "icon $size"
done
echo "installed program: OK"
