#!/usr/bin/env bash
# Start-up to the first mapped window, side by side with a peer configurator, in alternated pairs:
#   tools/measure-startup.sh [pairs]        (default 12; run as root: each program runs as the user vuqbench)
# Cases: our program with no device; the ckb-next GUI (Debian's package, when installed: it is a peer to compare
# with, never a dependency of ours; `apt-get install ckb-next` to have it); our program against the simulated
# keyboard and mouse. Every run gets a fresh home on its own Xvfb display. Prints each pair with the load beside
# it, then the medians (wall ms to the map, CPU ms by then) and the ratio of ours to the peer.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-12}
[ "$(id -u)" -eq 0 ] || { echo "run as root (the programs run as the user vuqbench)" >&2; exit 2; }

cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUQ_BUILD_TESTS=OFF -DVUQ_BUILD_SIMULATOR=ON >/dev/null
cmake --build build-rel --target VuqGamingKeyboard hidsim_preload vuq-startupwatch >/dev/null
ours=$PWD/build-rel/bin/VuqGamingKeyboard
preload=$PWD/build-rel/bin/libhidsim_preload.so
watch=$PWD/build-rel/tools-bin/vuq-startupwatch
scenario=$PWD/tests/fixtures/sim/keyboard-and-mouse.json
peer=$(command -v ckb-next || true)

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

# One run in a fresh home; prints "<wall ms> <cpu ms>".
run() {
  local home
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/run"
  chmod 700 "$home/run"
  chown -R vuqbench "$home"
  env -i DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"
}
ourRun() { run "$watch" --user vuqbench -- "$ours"; }
peerRun() { run "$watch" --user vuqbench -- "$peer"; }
devicesRun() {
  run HIDSIM_SCENARIO="$scenario" HIDSIM_STATE="$work/state.json" LD_PRELOAD="$preload" \
    "$watch" --user vuqbench -- "$ours"
}

declare -a oursW oursC peerW peerC devW devC
for i in $(seq "$pairs"); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  # Alternate which program goes first.
  if [ $((i % 2)) -eq 1 ]; then
    read -r ow oc < <(ourRun)
    [ -n "$peer" ] && read -r pw pc < <(peerRun)
  else
    [ -n "$peer" ] && read -r pw pc < <(peerRun)
    read -r ow oc < <(ourRun)
  fi
  read -r dw dc < <(devicesRun)
  oursW+=("$ow"); oursC+=("$oc"); devW+=("$dw"); devC+=("$dc")
  if [ -n "$peer" ]; then
    peerW+=("$pw"); peerC+=("$pc")
    printf 'pair %2d  load %s  ours %6.1f ms (cpu %6.1f)  peer %6.1f ms (cpu %6.1f)  ours+devices %6.1f ms (cpu %6.1f)\n' \
      "$i" "$load" "$ow" "$oc" "$pw" "$pc" "$dw" "$dc"
  else
    printf 'pair %2d  load %s  ours %6.1f ms (cpu %6.1f)  ours+devices %6.1f ms (cpu %6.1f)\n' \
      "$i" "$load" "$ow" "$oc" "$dw" "$dc"
  fi
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
mo=$(median "${oursW[@]}"); md=$(median "${devW[@]}")
echo "median: ours $mo ms (cpu $(median "${oursC[@]}") ms), ours with a keyboard and a mouse $md ms (cpu $(median "${devC[@]}") ms)"
if [ -n "$peer" ]; then
  mp=$(median "${peerW[@]}")
  echo "median: peer ($(dpkg-query -W -f='${Package} ${Version}' ckb-next 2>/dev/null)) $mp ms (cpu $(median "${peerC[@]}") ms)"
  awk -v o="$mo" -v p="$mp" 'BEGIN {printf "ratio ours/peer: %.2f\n", o / p}'
else
  echo "ckb-next is not installed: no peer figure"
fi
