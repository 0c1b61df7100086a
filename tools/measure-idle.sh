#!/usr/bin/env bash
# What the program costs while it has nothing to do: started hidden (--AutoUp) against a simulated bus with no
# device, on the X display in $DISPLAY, with a HOME of its own. After it has settled, prints the GUI thread's
# wake-ups (voluntary context switches: each wait a wake-up ends) and CPU time over the measured span, with the
# machine's load beside them.
#   tools/measure-idle.sh <build dir> [seconds, 60 by default]
set -euo pipefail
if [ $# -lt 1 ] || [ ! -x "$1/bin/VuqGamingKeyboard" ]; then
  echo "usage: $0 <build dir with bin/VuqGamingKeyboard> [seconds]" >&2
  exit 2
fi
: "${DISPLAY:?needs an X display (Xvfb will do)}"
build=$(cd "$1" && pwd)
seconds=${2:-60}
settle=10
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }; rm -rf "$work"' EXIT
echo '{"devices":[]}' > "$work/empty.json"
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
  XDG_RUNTIME_DIR="$work/runtime" HIDSIM_STATE="$work/state.json" \
  "$build/bin/run-simulated.sh" "$work/empty.json" --AutoUp > "$work/out.log" 2>&1 &
pid=$!
sleep "$settle"
kill -0 "$pid" || { echo "the program ended:" >&2; cat "$work/out.log" >&2; exit 1; }

# The GUI thread's id is the process's.
count() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/task/$pid/status"; }
cpu() { awk '{ print $1 }' "/proc/$pid/task/$pid/schedstat"; }
switches0=$(count)
cpu0=$(cpu)
sleep "$seconds"
switches1=$(count)
cpu1=$(cpu)
echo "no device, window hidden, ${seconds} s: GUI thread wake-ups $((switches1 - switches0)), CPU $(((cpu1 - cpu0) / 1000)) us; load: $(cut -d' ' -f1-3 /proc/loadavg)"
