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
  # imagemagick and xdotool: screenshots of the program under Xvfb and clicks through it.
  packages+=(xvfb xauth x11-utils libgtest-dev libbenchmark-dev pulseaudio pulseaudio-utils imagemagick xdotool)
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
# Another package manager (an automatic update, say) may hold its lock: wait for it, up to lock_wait seconds,
# rather than fail at once. The wait blocks on the lock itself (fcntl, as apt and dpkg lock); perl is part of
# every Debian system.
lock_wait=300
wait_for_lock() {
  $sudo timeout "$lock_wait" perl -MFcntl -e '
    open(my $f, "<", $ARGV[0]) or exit 0;
    my $lock = pack("s s x4 q q i x4", F_RDLCK, 0, 0, 0, 0);
    exit 0 if fcntl($f, F_SETLK, $lock);
    print STDERR "Another package manager holds $ARGV[0]; waiting up to $ARGV[1] minutes for it...\n";
    exit(fcntl($f, F_SETLKW, $lock) ? 0 : 1);' "$1" "$((lock_wait / 60))" \
    || { echo "The package manager is still busy after $((lock_wait / 60)) minutes; try again later." >&2; exit 1; }
}
wait_for_lock /var/lib/apt/lists/lock
$sudo apt-get -o DPkg::Lock::Timeout=$lock_wait update -qq
wait_for_lock /var/lib/dpkg/lock-frontend
$sudo apt-get -o DPkg::Lock::Timeout=$lock_wait install -y -qq --no-install-recommends "${missing[@]}"
