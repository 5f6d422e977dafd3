# Sourced by the tests that run the program on a virtual X display: skip
# (exit 77 with the reason), a folder of the run's own ($work, removed at
# the end) and Xvfb on a free display ($DISPLAY) with a D-Bus session that
# can start. The sourcing script may set on_exit to a command run first at
# the end.

skip() {
  echo "SKIPPED: $*"
  exit 77
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (Debian package dbus)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (Debian package python3-pyatspi)"

work=$(mktemp -d)
xvfb=
on_exit=:
cleanup() {
  $on_exit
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
