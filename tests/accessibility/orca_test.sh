#!/usr/bin/env bash
# What a blind student hears: the program under the Orca screen reader, on a
# virtual X display (Xvfb) with a window manager, a D-Bus session and the
# accessibility bus of its own, driven with the keyboard alone (xdotool);
# orca_speech.py reads what Orca spoke from Orca's debug log. Speech goes
# through speech-dispatcher into a module that makes no sound. Exit status
# 77 (skipped), with the reason, only where Orca cannot start here.
# Usage: orca_test.sh GRAFOKHOD
set -uo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/virtual_display.sh"
for tool in orca:orca openbox:openbox xdotool:xdotool setxkbmap:x11-xkb-utils speech-dispatcher:speech-dispatcher; do
  command -v "${tool%%:*}" >/dev/null || skip "${tool%%:*} is not installed (Debian package ${tool##*:})"
done
# Everything of this run in the folder of its own: tests run side by side.
keep_log() {
  [ -n "${KEEP_ORCA_LOG:-}" ] && cp "$work/orca.log" "$KEEP_ORCA_LOG" 2>/dev/null
  true
}
on_exit=keep_log

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
# A Russian student's desktop: Orca's own words in Russian too.
export LANGUAGE=ru LANG=C.UTF-8 LC_ALL=C.UTF-8
# speech-dispatcher with one module that says nothing aloud (there is no sound device).
speechd="$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -p "$speechd/modules"
printf '%s\n' 'AudioOutputMethod "libao"' 'AddModule "silent" "sd_generic" "silent.conf"' \
  'DefaultModule silent' 'DefaultLanguage "ru"' >"$speechd/speechd.conf"
printf '%s\n' 'GenericExecuteSynth "true"' 'AddVoice "ru" "male1" "ru"' 'DefaultVoice "ru"' \
  >"$speechd/modules/silent.conf"
echo "default_driver=null" >"$HOME/.libao"

# Two triangles sharing vertex 1, opened at the start.
printf '1 2\n2 3\n3 1\n1 4\n4 5\n5 1\n' >"$work/two-triangles.txt"
"$program" --import "$work/two-triangles.txt" "$work/two-triangles.gph" >/dev/null || exit 1

export ASAN_OPTIONS=detect_leaks=0
cd "$work"
dbus-run-session -- /usr/bin/python3 "$here/orca_speech.py" "$program" "$work/two-triangles.gph" "$work" \
  2>"$work/stderr.log"
status=$?
# The buses' own chatter is left out; anything else on standard error is shown.
grep -v -e 'dbus-daemon' -e 'SpiRegistry' -e 'fd limit' "$work/stderr.log" >&2
exit $status
