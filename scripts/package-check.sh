#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get, saves a graph through
# the installed program's script mode and checks its cycle with --cycle, runs
# it out of memory (scripts/memory-check.sh); then removes the package again. Needs root (CI runs it as root).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRAFOKHOD_TESTS=OFF
cmake --build build-package
rm -f build-package/grafokhod_*.deb
(cd build-package && cpack -G DEB)
deb=$(ls build-package/grafokhod_*.deb)
echo "Package: $deb"
dpkg-deb --info "$deb" | grep -E 'Package|Version|Depends'

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "./$deb"
trap 'apt-get remove -y -qq grafokhod >/dev/null' EXIT

work=$(mktemp -d)
/usr/bin/grafokhod --script - <<SCRIPT
set Edit1 3
click Button6
set Edit2 1
set Edit3 2
click Button7
set Edit2 2
set Edit3 3
click Button7
set Edit2 3
set Edit3 1
click Button7
answer $work/road.gph
menu N3
SCRIPT
cycle=$(/usr/bin/grafokhod --cycle "$work/road.gph")
verdict=$(/usr/bin/grafokhod --explain --json "$work/road.gph" | grep -o '"verdict":"[a-z]*"')
/usr/bin/grafokhod --export "$work/road.gph" "$work/road.dot"
/usr/bin/grafokhod --import "$work/road.dot" "$work/again.gph"
again=$(/usr/bin/grafokhod --cycle "$work/again.gph")
rm -rf "$work"
if [ "$verdict" != '"verdict":"cycle"' ] || [ "$again" != "1 3 2 1" ]; then
  echo "package check: --explain said '$verdict', the DOT round trip's cycle '$again'" >&2
  exit 1
fi
if [ "$cycle" != "1 3 2 1" ]; then
  echo "package check: --cycle printed '$cycle', not '1 3 2 1'" >&2
  exit 1
fi
scripts/check-runpath.sh /usr/bin/grafokhod /usr/lib/grafokhod/grafokhod-gui.so
# Out of memory, on the optimised program (the sanitizers cannot run under a memory limit).
scripts/memory-check.sh /usr/bin/grafokhod
test -f /usr/share/applications/grafokhod.desktop
test -f /usr/share/mime/packages/grafokhod.xml
test -f /usr/share/icons/hicolor/scalable/apps/grafokhod.svg
test -f /usr/share/man/man1/grafokhod.1.gz
echo "package check: the installed grafokhod --cycle prints 1 3 2 1"
