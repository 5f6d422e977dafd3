#!/usr/bin/env bash
# Starts the program on a virtual X display (Xvfb) with a D-Bus session and
# the accessibility bus, and reads its accessibility tree as a screen reader
# would (atspi_tree.py). Exit status 77 (skipped) only when Xvfb or the
# buses cannot start here.
# Usage: atspi_test.sh GRAFOKHOD
set -uo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIPPED: $*"
  exit 77
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (Debian package dbus)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (Debian package python3-pyatspi)"

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
dbus-run-session -- true 2>/dev/null || skip "a D-Bus session bus cannot start"

# A triangle 1–2, 1–3, 2–3 opened at the start.
printf '1 2\n2 3\n3 1\n' >"$work/triangle.txt"
"$program" --import "$work/triangle.txt" "$work/triangle.gph" || exit 1

export ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR="$work"
cd "$work"
dbus-run-session -- /usr/bin/python3 "$here/atspi_tree.py" "$program" "$work/triangle.gph" 2>"$work/stderr.log"
status=$?
# The buses' own chatter is left out; anything else on standard error is shown.
grep -v -e 'dbus-daemon' -e 'SpiRegistry' -e 'fd limit' "$work/stderr.log" >&2
exit $status
