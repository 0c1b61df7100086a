#!/usr/bin/env bash
# Installs what is missing, builds a release tree and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUQ_BUILD_TESTS=OFF
cmake --build build --target VuqGamingKeyboard vuq_udev_rule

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
