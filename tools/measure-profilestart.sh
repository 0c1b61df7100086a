#!/usr/bin/env bash
# What a start with a keyboard and a mouse costs while the user touches nothing:
#   tools/measure-profilestart.sh [rounds] [baseline tree]   (default 3 rounds)
# Runs the Release program against the simulated keyboard and mouse on its own Xvfb display, each run in a home of
# its own (XDG folders, runtime folder, the simulated devices' state), until its GUI thread has settled (it used
# less than 20 ms of CPU in the last 2 s), then ends it. Cases:
#   fresh       the first start in an empty home, under strace: the opens of the profile files for reading and
#               the renames onto them (each save renames a new file over the old one);
#   used        the second start in the same home, under strace, the same counts (a start that changes nothing
#               should rename nothing onto a profile file);
#   profile     a used home whose keyboard profile is the largest the program writes (ten profiles, every key the
#               longest text, made by tools/largestfile): GUI-thread CPU, the process's peak resident size, and
#               the renames onto profile files;
#   library     a used home with the largest macro library: GUI-thread CPU and peak resident size.
# profile and library alternate in every round, so they run under the same load; the last line gives the ratio
# of their median GUI-thread CPU. A baseline tree (another checkout with its own Release build in build-rel, made
# by this script there) is measured in the same rounds. The build uses at most 4 jobs. VUQ_MEASURE_BUILD names
# another build folder of each tree to measure as it is (say a sanitizer build: its counts hold, its times do not).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
baselineTree=${2:-}
buildDir=${VUQ_MEASURE_BUILD:-build-rel}

build() {
  [ -z "${VUQ_MEASURE_BUILD:-}" ] \
    && cmake -S "$1" -B "$1/$buildDir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUQ_BUILD_TESTS=OFF -DVUQ_BUILD_SIMULATOR=ON >/dev/null
  cmake --build "$1/$buildDir" -j4 --target VuqGamingKeyboard hidsim_preload vuq-largestfile >/dev/null
}
build .
trees=("$PWD")
if [ -n "$baselineTree" ]; then
  build "$baselineTree"
  trees+=("$(realpath "$baselineTree")")
fi
scenario=$PWD/tests/fixtures/sim/keyboard-and-mouse.json
largest=$PWD/$buildDir/tools-bin/vuq-largestfile
command -v strace >/dev/null || { echo "strace is needed (apt-get install strace)" >&2; exit 2; }

work=$(mktemp -d)
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r number <"$work/display"
display=:$number

# The large files are made once and copied into each home that uses them.
"$largest" profile-texts "$work/largest-profile" >/dev/null
"$largest" macro-library "$work/largest-library" >/dev/null

newHome() {
  local home
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$home/config" "$home/data" "$home/cache" "$home/run"
  chmod 700 "$home/run"
  echo "$home"
}

# CPU ticks (user and system) of one thread.
threadTicks() {
  awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$1/task/$1/stat" 2>/dev/null || echo 0
}

# Runs the program of tree $1 in home $2 until its GUI thread settles; with a third argument, under strace into
# that log. Prints "<GUI-thread CPU ms> <peak resident MB>".
runProgram() {
  local tree=$1 home=$2 log=${3:-} launcher pid ticks last since=0 waited=0 hz peak
  local -a command=(env -i DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/config"
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/run"
    PATH=/usr/bin:/bin LANG=C.UTF-8 HIDSIM_SCENARIO="$scenario" HIDSIM_STATE="$home/hidsim-state.json"
    ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
    LD_PRELOAD="$tree/$buildDir/bin/libhidsim_preload.so" "$tree/$buildDir/bin/VuqGamingKeyboard")
  if [ -n "$log" ]; then
    # One log per thread (-ff), so that no call is split across lines by another thread's.
    rm -f "$log".*
    strace -ff --seccomp-bpf -qq -e trace=openat,rename,renameat,renameat2 -o "$log" "${command[@]}" >/dev/null 2>&1 &
    launcher=$!
    pid=
    while [ -z "$pid" ] && kill -0 "$launcher" 2>/dev/null; do
      pid=$(pgrep -P "$launcher" | head -1 || true)
      sleep 0.05
    done
  else
    "${command[@]}" >/dev/null 2>&1 &
    launcher=$!
    pid=$launcher
  fi
  hz=$(getconf CLK_TCK)
  last=$(threadTicks "$pid")
  # Settled: at least 3 s after the start, no more than 20 ms of GUI-thread CPU over the last 2 s.
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 600 ]; do
    sleep 0.5
    waited=$((waited + 1))
    ticks=$(threadTicks "$pid")
    if [ $(((ticks - last) * 1000 / hz)) -le 10 ]; then since=$((since + 1)); else since=0; fi
    last=$ticks
    [ "$waited" -ge 6 ] && [ "$since" -ge 4 ] && break
  done
  peak=$(awk '/^VmHWM:/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status" 2>/dev/null || echo 0)
  echo "$((last * 1000 / hz)) $peak"
  kill -TERM "$pid" 2>/dev/null || true
  wait "$launcher" 2>/dev/null || true
}

# Per profile file (named by its model folder) of one run's strace logs: "<model>: <n> reads, <m> renames", and
# the total of renames onto profile files last.
profileWrites() {
  local reads renames model total=0 r n line=""
  reads=$(cat "$1".* | grep -oE 'openat\([^"]*"[^"]*/dulvexProFile\.xml", O_RDONLY' || true)
  renames=$(cat "$1".* | grep -oE 'rename(at2?)?\(.*"[^"]*/dulvexProFile\.xml"[^"]*\) = 0' \
    | grep -oE '"[^"]*/dulvexProFile\.xml"' || true)
  for model in $(printf '%s\n%s\n' "$reads" "$renames" | grep -oE '[^/"]+/[^/"]+/dulvexProFile\.xml' \
      | cut -d/ -f1 | sort -u); do
    r=$(printf '%s\n' "$reads" | grep -c "/$model/" || true)
    n=$(printf '%s\n' "$renames" | grep -c "/$model/" || true)
    total=$((total + n))
    line+="$model: $r reads, $n renames; "
  done
  echo "${line:-no profile file; }$total"
}

# A home the program has started in once: its profiles and the simulated devices' serial numbers exist.
usedHome() {
  local home
  home=$(newHome)
  runProgram "$1" "$home" >/dev/null
  echo "$home"
}

keyboardProfile() {
  grep -l customLed $(find "$1" -name dulvexProFile.xml) | head -1
}

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

for tree in "${trees[@]}"; do
  name=$([ "$tree" = "$PWD" ] && echo this || echo baseline)
  home=$(newHome)
  runProgram "$tree" "$home" "$work/fresh.log" >/dev/null
  fresh=$(profileWrites "$work/fresh.log")
  runProgram "$tree" "$home" "$work/used.log" >/dev/null
  used=$(profileWrites "$work/used.log")
  echo "$name: first start:  ${fresh% *} renames onto profile files in all: ${fresh##* }"
  echo "$name: second start: ${used% *} renames onto profile files in all: ${used##* }"
done

declare -A profileCpu libraryCpu profilePeak libraryPeak
for round in $(seq "$rounds"); do
  for tree in "${trees[@]}"; do
    name=$([ "$tree" = "$PWD" ] && echo this || echo baseline)
    profileHome=$(usedHome "$tree")
    cp "$work/largest-profile/dulvexProFile.xml" "$(keyboardProfile "$profileHome")"
    libraryHome=$(usedHome "$tree")
    cp "$work/largest-library/dulvexMacro.xml" "$(dirname "$(find "$libraryHome" -name dulvexMacro.xml | head -1)")/"
    if [ $((round % 2)) -eq 1 ]; then
      read -r pc pp < <(runProgram "$tree" "$profileHome" "$work/profile.log")
      read -r lc lp < <(runProgram "$tree" "$libraryHome")
    else
      read -r lc lp < <(runProgram "$tree" "$libraryHome")
      read -r pc pp < <(runProgram "$tree" "$profileHome" "$work/profile.log")
    fi
    profileRenames=$(profileWrites "$work/profile.log")
    profileRenames=${profileRenames##* }
    profileCpu[$name]+=" $pc"; profilePeak[$name]+=" $pp"; libraryCpu[$name]+=" $lc"; libraryPeak[$name]+=" $lp"
    printf '%s round %d  load %s  largest profile: GUI thread %6d ms, peak %4d MB, %d renames onto profile files' \
      "$name" "$round" "$(cut -d' ' -f1 /proc/loadavg)" "$pc" "$pp" "$profileRenames"
    printf '  largest macro library: GUI thread %6d ms, peak %4d MB\n' "$lc" "$lp"
    rm -rf "$profileHome" "$libraryHome"
  done
done
for name in "${!profileCpu[@]}"; do
  # shellcheck disable=SC2086
  mp=$(median ${profileCpu[$name]}); ml=$(median ${libraryCpu[$name]})
  # shellcheck disable=SC2086
  echo "$name median: largest profile $mp ms (peak $(median ${profilePeak[$name]}) MB)," \
    "largest macro library $ml ms (peak $(median ${libraryPeak[$name]}) MB)," \
    "ratio $(awk -v p="$mp" -v l="$ml" 'BEGIN {printf "%.2f", (l > 0 ? p / l : 0)}')"
done
