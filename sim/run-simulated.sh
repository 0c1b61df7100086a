#!/usr/bin/env bash
# Starts the built program against simulated devices:
#   run-simulated.sh <scenario.json> [program args...]
# HIDSIM_CONTROL (a FIFO path), HIDSIM_LOG (a file) and HIDSIM_STATE (the state file) pass through when set.
set -euo pipefail
if [ $# -lt 1 ] || [ ! -r "$1" ]; then
  echo "usage: $0 <scenario.json> [program args...]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
scenario=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
# Beside the program in the build tree; from the source tree, look in build*/bin.
bin=$here
if [ ! -x "$bin/VuqGamingKeyboard" ]; then
  for tree in "$here"/../build*/bin; do
    if [ -x "$tree/VuqGamingKeyboard" ] && [ -e "$tree/libhidsim_preload.so" ]; then bin=$(cd "$tree" && pwd); break; fi
  done
fi
[ -x "$bin/VuqGamingKeyboard" ] || { echo "VuqGamingKeyboard is not built" >&2; exit 1; }
[ -e "$bin/libhidsim_preload.so" ] || { echo "libhidsim_preload.so is not built" >&2; exit 1; }
export HIDSIM_SCENARIO="$scenario"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0"
LD_PRELOAD="$bin/libhidsim_preload.so${LD_PRELOAD:+:$LD_PRELOAD}" exec "$bin/VuqGamingKeyboard" "$@"
