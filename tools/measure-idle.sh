#!/usr/bin/env bash
# What the program costs while it has nothing to do, on the X display in $DISPLAY, with a HOME of its own.
# After it has settled, prints wake-ups (voluntary context switches: each wait a wake-up ends) and CPU time over
# the measured span, with the machine's load beside them.
#   tools/measure-idle.sh <build dir> [seconds, 60 by default]
#       started hidden (--AutoUp) against a simulated bus with no device: the GUI thread's figures
#   tools/measure-idle.sh --upgrade-window <build dir> [seconds, 60 by default]
#       started on a first run against tests/fixtures/sim/firmware-upgrade.json (two keyboards, one with an
#       older firmware), where the firmware upgrade window opens by itself: the whole program's figures (every
#       thread) once with its windows shown, once with every window of it unmapped
set -euo pipefail
mode=idle
if [ "${1:-}" = "--upgrade-window" ]; then
  mode=upgrade
  shift
fi
if [ $# -lt 1 ] || [ ! -x "$1/bin/VuqGamingKeyboard" ]; then
  echo "usage: $0 [--upgrade-window] <build dir with bin/VuqGamingKeyboard> [seconds]" >&2
  exit 2
fi
: "${DISPLAY:?needs an X display (Xvfb will do)}"
build=$(cd "$1" && pwd)
seconds=${2:-60}
settle=10
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }; rm -rf "$work"' EXIT
echo '{"devices":[]}' > "$work/empty.json"
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
if [ "$mode" = idle ]; then
  scenario=$work/empty.json
  args=(--AutoUp)
else
  command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }
  scenario=$here/../tests/fixtures/sim/firmware-upgrade.json
  args=()
fi
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
  XDG_RUNTIME_DIR="$work/runtime" HIDSIM_STATE="$work/state.json" \
  "$build/bin/run-simulated.sh" "$scenario" "${args[@]}" > "$work/out.log" 2>&1 &
pid=$!
sleep "$settle"
kill -0 "$pid" || { echo "the program ended:" >&2; cat "$work/out.log" >&2; exit 1; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

if [ "$mode" = idle ]; then
  # The GUI thread's id is the process's.
  count() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/task/$pid/status"; }
  cpu() { awk '{ print $1 }' "/proc/$pid/task/$pid/schedstat"; }
  switches0=$(count)
  cpu0=$(cpu)
  sleep "$seconds"
  switches1=$(count)
  cpu1=$(cpu)
  echo "no device, window hidden, ${seconds} s: GUI thread wake-ups $((switches1 - switches0)), CPU $(((cpu1 - cpu0) / 1000)) us; load: $(load)"
  exit 0
fi

# Every thread of the program (a thread that ends within the span takes its share with it). The sums are printed
# with %.0f: mawk's %d stops at 2^31 (2.1 s of CPU in nanoseconds) and its print turns large numbers into 1e+09.
count() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { printf "%.0f\n", n }'; }
cpu() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'; }
measure() {
  local switches0 cpu0 switches1 cpu1
  switches0=$(count)
  cpu0=$(cpu)
  sleep "$seconds"
  switches1=$(count)
  cpu1=$(cpu)
  local wakeups=$((switches1 - switches0)) ns=$((cpu1 - cpu0))
  printf '%s, %s s: wake-ups %d (%d/s), CPU %d ms (%s %% of a core); load: %s\n' "$1" "$seconds" "$wakeups" \
    $((wakeups / seconds)) $((ns / 1000000)) "$(awk -v ns="$ns" -v s="$seconds" 'BEGIN { printf "%.2f", ns / (s * 1e7) }')" \
    "$(load)"
}
program=$(readlink -f "/proc/$pid/exe")
# run-simulated.sh ends in exec: the process is the program itself.
[ "$(basename "$program")" = VuqGamingKeyboard ] || { echo "unexpected process $program" >&2; exit 1; }
windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)
[ -n "$windows" ] || { echo "the program shows no window" >&2; exit 1; }
upgrade=$(for w in $windows; do xdotool getwindowname "$w"; done | grep -ci firmware || true)
echo "windows shown: $(wc -w <<<"$windows") (firmware upgrade among their names: $upgrade)"
measure "upgrade window open, windows shown"
for w in $windows; do xdotool windowunmap "$w"; done
sleep 2
measure "upgrade window open, every window unmapped"
