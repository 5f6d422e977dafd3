#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Needs root (or sudo) when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgraphviz-dev libexpat1-dev liblemon-dev libnauty2-dev libboost-graph-dev help2man
  libgtest-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  desktop-file-utils dpkg-dev file poppler-utils binutils
  texlive-latex-base texlive-pictures
  python3-networkx
  xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-audio-plugins libao4 openbox xdotool x11-xkb-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
