#!/usr/bin/env bash
# Runs one test executable in a fresh temporary home so that no test touches the
# real user's files. Usage: run-test.sh offscreen|x11 <executable> [args...]
set -u
mode=$1; shift
root=$(mktemp -d "${TMPDIR:-/tmp}/vuqtest.XXXXXX")
trap 'rm -rf "$root"' EXIT
[ -n "$root" ] && [ -d "$root" ] || { echo "no temporary folder for the test's home"; exit 1; }
mkdir -p "$root/home" "$root/config" "$root/data" "$root/state" "$root/runtime" "$root/cache" "$root/tmp"
chmod 700 "$root/runtime"
# VUQ_TEST_HOME tells the test executable that its home is a private one (tests/support/home/).
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_STATE_HOME="$root/state" \
       XDG_RUNTIME_DIR="$root/runtime" XDG_CACHE_HOME="$root/cache" TMPDIR="$root/tmp" VUQ_TEST_HOME="$root" \
       LANG=C.UTF-8 LC_ALL=C.UTF-8
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
if [ "$mode" = x11 ]; then
  unset QT_QPA_PLATFORM
  export QT_QPA_PLATFORM=xcb
  # Always a private server: the hook tests grab the keyboard and inject keys.
  unset DISPLAY
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 1; }
  # libxkbcommon-x11 reads a keymap name with strndup past its terminating byte, which strict string
  # checks report inside Qt's xcb start-up; the check stays on for every other test.
  [ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
  xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp -noreset" "$@"
  exit $?
fi
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
"$@"
