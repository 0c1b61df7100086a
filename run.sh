#!/usr/bin/env bash
# Installs what is missing, builds a release tree and starts the program.
#   ./run.sh [program args...]
#   ./run.sh --simulated [scenario.json] [program args...]
# With --simulated the program runs against simulated devices (the bundled keyboard and mouse unless a scenario
# file is given), so it can be tried without a device. The simulator is built beside the program in build/bin
# but is never part of an installation. A simulated run keeps its settings, profiles, log and autostart entry in
# build/demo/<scenario>/ (not in the user's own folders; each scenario its own, so that one scenario's runs
# leave another's first start alone), and what the simulated devices store (the serial number the program
# gives them) in build/demo/<scenario>/data/<scenario>.state.json, so that the next run finds the same devices.
set -euo pipefail
cd "$(dirname "$0")"

simulated=0
scenario=tests/fixtures/sim/keyboard-and-mouse.json
if [ "${1:-}" = "--simulated" ]; then
  simulated=1
  shift
  if [ $# -gt 0 ] && [[ "$1" == *.json ]]; then
    scenario=$1
    shift
  fi
  [ -r "$scenario" ] || { echo "cannot read the scenario $scenario" >&2; exit 2; }
fi

tools/install-deps.sh
targets=(VuqGamingKeyboard vuq_udev_rule)
if [ "$simulated" -eq 1 ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUQ_BUILD_TESTS=OFF -DVUQ_BUILD_SIMULATOR=ON
  targets+=(hidsim_preload)
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUQ_BUILD_TESTS=OFF -DVUQ_BUILD_SIMULATOR=OFF
fi
cmake --build build --target "${targets[@]}"

if [ "$simulated" -eq 1 ]; then
  demo=$PWD/build/demo/$(basename "$scenario" .json)
  mkdir -p "$demo/config" "$demo/data" "$demo/cache"
  export XDG_CONFIG_HOME="$demo/config" XDG_DATA_HOME="$demo/data" XDG_CACHE_HOME="$demo/cache"
  export HIDSIM_STATE="$demo/data/$(basename "$scenario" .json).state.json"
  echo "Starting against the simulated devices of $scenario; settings and profiles of this run are kept in $demo"
  exec build/bin/run-simulated.sh "$scenario" "$@"
fi

# The device rule lets the user at the seat open the devices without root. It is installed when a udev
# daemon runs and root rights come without a password prompt; otherwise the way to install it is shown.
rule=build/70-vuqgamingkeyboard.rules
installed=/etc/udev/rules.d/70-vuqgamingkeyboard.rules
if [ -e /run/udev/control ] && ! cmp -s "$rule" "$installed"; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
  if "${as_root[@]}" install -m 0644 "$rule" "$installed" 2>/dev/null \
     && "${as_root[@]}" udevadm control --reload-rules \
     && "${as_root[@]}" udevadm trigger --subsystem-match=hidraw --action=change; then
    echo "Installed the device rule $installed"
  else
    echo "To use the devices without root, install the device rule once:" >&2
    echo "  sudo install -m 0644 $rule $installed && sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=hidraw --action=change" >&2
  fi
fi
exec build/bin/VuqGamingKeyboard "$@"
