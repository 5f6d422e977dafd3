#!/usr/bin/env bash
# Starts the program on a virtual X display (Xvfb) with a D-Bus session and
# the accessibility bus, and reads its accessibility tree as a screen reader
# would (atspi_tree.py). Exit status 77 (skipped) only when Xvfb or the
# buses cannot start here.
# Usage: atspi_test.sh GRAFOKHOD
set -uo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/virtual_display.sh"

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
