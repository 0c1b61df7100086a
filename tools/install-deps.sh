#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those still missing.
# Usage: tools/install-deps.sh [--test]   (--test adds the test tools)
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
  libhidapi-dev libcjson-dev libtinyxml-dev libfftw3-dev libpulse-dev libudev-dev
  libx11-dev libxtst-dev libxi-dev fonts-dejavu-core fonts-font-awesome fonts-wqy-microhei
)
if [ "${1:-}" = "--test" ]; then
  packages+=(xvfb xauth x11-utils libgtest-dev libbenchmark-dev pulseaudio pulseaudio-utils)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
