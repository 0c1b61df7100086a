#!/usr/bin/env bash
# Start-up to the first mapped window, side by side with a peer configurator, in alternated pairs:
#   tools/measure-startup.sh [pairs] [baseline tree]   (default 12; run as root: each program runs as the user vuqbench, a system user without a home that the script adds once and keeps)
# Cases: our program with no device; the ckb-next GUI (Debian's package, when installed: it is a peer to compare
# with, never a dependency of ours; `apt-get install ckb-next` to have it); our program against the simulated
# keyboard and mouse. Every run gets a fresh home (the simulated devices' stored state included) on the script's
# own Xvfb display and an IPC namespace of its own: ckb-next's single-instance check is machine-wide shared memory,
# so another run anywhere on the machine would otherwise make it exit at once. The clock stops at the map of the
# program's main window (its window class, at least 640x480), never at a message box or a tooltip. Prints each
# pair with the load beside it, then the medians (wall ms to the map, CPU ms by then) and the ratio of ours to
# the peer. The build uses at most 4 jobs (the machine may be shared). A baseline tree (another checkout of the
# program, say the main branch, with its own Release build in build-rel) is measured in the same pairs, for a
# before-and-after under the same load.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-12}
baselineTree=${2:-}
[ "$(id -u)" -eq 0 ] || { echo "run as root (the programs run as the user vuqbench)" >&2; exit 2; }

cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUQ_BUILD_TESTS=OFF -DVUQ_BUILD_SIMULATOR=ON >/dev/null
cmake --build build-rel -j4 --target VuqGamingKeyboard hidsim_preload vuq-startupwatch >/dev/null
ours=$PWD/build-rel/bin/VuqGamingKeyboard
preload=$PWD/build-rel/bin/libhidsim_preload.so
watch=$PWD/build-rel/tools-bin/vuq-startupwatch
scenario=$PWD/tests/fixtures/sim/keyboard-and-mouse.json
peer=$(command -v ckb-next || true)
baseline= baselinePreload=
if [ -n "$baselineTree" ]; then
  baseline=$(realpath "$baselineTree")/build-rel/bin/VuqGamingKeyboard
  baselinePreload=$(realpath "$baselineTree")/build-rel/bin/libhidsim_preload.so
  [ -x "$baseline" ] && [ -f "$baselinePreload" ] || { echo "no Release build in $baselineTree/build-rel" >&2; exit 2; }
fi

id vuqbench >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin vuqbench
work=$(mktemp -d)
chmod 755 "$work"
# Xvfb picks a free display and names it on the pipe once it takes clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r number <"$work/display"
display=:$number
export DISPLAY=$display

# One run in a fresh home; the window class to wait for, then the program and its arguments ("{home}" in them
# stands for the run's home). Prints "<wall ms> <cpu ms>".
run() {
  local home windowClass=$1 arg
  local -a command=()
  shift
  home=$(mktemp -d "$work/home.XXXX")
  for arg in "$@"; do command+=("${arg//\{home\}/$home}"); done
  mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/run"
  chmod 700 "$home/run"
  chown -R vuqbench "$home"
  env -i DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    "$watch" --user vuqbench --new-ipc --class "$windowClass" --min-size 640x480 -- "${command[@]}"
}
ourRun() { run VuqGamingKeyboard "$ours"; }
peerRun() { run ckb-next "$peer"; }
baselineRun() { run VuqGamingKeyboard "$baseline"; }
# The simulator is preloaded into our program only (not into the watcher); its state file lies in the run's home.
devicesRun() {
  run VuqGamingKeyboard /usr/bin/env HIDSIM_SCENARIO="$scenario" HIDSIM_STATE="{home}/hidsim-state.json" \
    LD_PRELOAD="$preload" "$ours"
}
baselineDevicesRun() {
  run VuqGamingKeyboard /usr/bin/env HIDSIM_SCENARIO="$scenario" HIDSIM_STATE="{home}/hidsim-state.json" \
    LD_PRELOAD="$baselinePreload" "$baseline"
}

# One measured run: "<wall ms> <cpu ms>", or the script stops naming the case that mapped no window.
measure() {
  local result
  result=$("$@") || true
  [ -n "$result" ] || { echo "$1: no main window was mapped" >&2; exit 1; }
  echo "$result"
}

declare -a oursW oursC peerW peerC devW devC baseW baseC baseDevW baseDevC
for i in $(seq "$pairs"); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  # Alternate which program goes first.
  if [ $((i % 2)) -eq 1 ]; then
    read -r ow oc < <(measure ourRun)
    [ -z "$peer" ] || read -r pw pc < <(measure peerRun)
    [ -z "$baseline" ] || read -r bw bc < <(measure baselineRun)
  else
    [ -z "$baseline" ] || read -r bw bc < <(measure baselineRun)
    [ -z "$peer" ] || read -r pw pc < <(measure peerRun)
    read -r ow oc < <(measure ourRun)
  fi
  read -r dw dc < <(measure devicesRun)
  [ -z "$baseline" ] || read -r bdw bdc < <(measure baselineDevicesRun)
  oursW+=("$ow"); oursC+=("$oc"); devW+=("$dw"); devC+=("$dc")
  line=$(printf 'pair %2d  load %s  ours %6.1f ms (cpu %6.1f)' "$i" "$load" "$ow" "$oc")
  if [ -n "$peer" ]; then
    peerW+=("$pw"); peerC+=("$pc")
    line+=$(printf '  peer %6.1f ms (cpu %6.1f)' "$pw" "$pc")
  fi
  line+=$(printf '  ours+devices %6.1f ms (cpu %6.1f)' "$dw" "$dc")
  if [ -n "$baseline" ]; then
    baseW+=("$bw"); baseC+=("$bc"); baseDevW+=("$bdw"); baseDevC+=("$bdc")
    line+=$(printf '  baseline %6.1f ms (cpu %6.1f)  baseline+devices %6.1f ms (cpu %6.1f)' "$bw" "$bc" "$bdw" "$bdc")
  fi
  echo "$line"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
mo=$(median "${oursW[@]}"); md=$(median "${devW[@]}")
echo "median: ours $mo ms (cpu $(median "${oursC[@]}") ms), ours with a keyboard and a mouse $md ms (cpu $(median "${devC[@]}") ms)"
if [ -n "$baseline" ]; then
  echo "median: baseline $(median "${baseW[@]}") ms (cpu $(median "${baseC[@]}") ms), baseline with a keyboard and a mouse $(median "${baseDevW[@]}") ms (cpu $(median "${baseDevC[@]}") ms)"
fi
if [ -n "$peer" ]; then
  mp=$(median "${peerW[@]}")
  echo "median: peer ($(dpkg-query -W -f='${Package} ${Version}' ckb-next 2>/dev/null)) $mp ms (cpu $(median "${peerC[@]}") ms)"
  awk -v o="$mo" -v p="$mp" 'BEGIN {printf "ratio ours/peer: %.2f\n", o / p}'
  [ -z "$baseline" ] || awk -v o="$(median "${baseW[@]}")" -v p="$mp" 'BEGIN {printf "ratio baseline/peer: %.2f\n", o / p}'
else
  echo "ckb-next is not installed: no peer figure"
fi
