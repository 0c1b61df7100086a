#!/usr/bin/env bash
# What a start costs when a device's profile file holds megabytes of markup the program never writes, against the
# simulated keyboard and mouse on the X display in $DISPLAY, each start in a home of its own:
#   tools/measure-hostilefiles.sh <build dir with bin/VuqGamingKeyboard> [case ...]
# Cases: normal (the profiles as the program writes them), keyboard-text (5.25 MB of "x<>" in the root of the
# keyboard's profile file), keyboard-comments (5.25 MB of "<!---->" there), mouse-text (a second mouse profile
# holding 2.1 MB of "x<>" in its config, as an import of such a file left it), import (the mouse's profile area
# imports a file whose config holds 2.1 MB of "x<>"; needs xdotool). Without cases, all of them.
# For each case: the GUI thread's CPU time and the program's peak resident size (VmHWM) once the start has
# settled (the GUI thread used less than 5% of a CPU over 3 s), the time from the start to the first handshake
# written to the keyboard, and what became of the file (kept, or set aside as broken). For the import, the same
# figures over the import alone, and the size of the mouse's profile file after it.
set -euo pipefail
if [ $# -lt 1 ] || [ ! -x "$1/bin/VuqGamingKeyboard" ]; then
  echo "usage: $0 <build dir with bin/VuqGamingKeyboard> [normal|keyboard-text|keyboard-comments|mouse-text|import ...]" >&2
  exit 2
fi
: "${DISPLAY:?needs an X display (Xvfb will do)}"
build=$(cd "$1" && pwd)
shift
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(normal keyboard-text keyboard-comments mouse-text import)
here=$(cd "$(dirname "$0")" && pwd)
scenario=$here/../tests/fixtures/sim/keyboard-and-mouse.json
work=$(mktemp -d)
pid=
stopProgram() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
  fi
}
trap 'stopProgram; rm -rf "$work"' EXIT

# Starts the program in the home $1 (its devices' state and write log inside it); sets pid and t0.
start() {
  local home=$1
  mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/home"
  chmod 700 "$home/runtime"
  : > "$home/writes.log"
  # The write log's clock: the monotonic one, in microseconds.
  t0=$(python3 -c 'import time; print(time.monotonic_ns() // 1000)')
  HOME="$home/home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" HIDSIM_STATE="$home/state.json" HIDSIM_LOG="$home/writes.log" \
    "$build/bin/run-simulated.sh" "$scenario" > "$home/out.log" 2>&1 &
  pid=$!
}

guiCpuMs() { awk '{ printf "%d", $1 / 1000000 }' "/proc/$pid/task/$pid/schedstat"; }
peakMb() { awk '/^VmHWM/ { printf "%d", $2 / 1024 }' "/proc/$pid/status"; }

# Waits until the GUI thread has used less than 150 ms of CPU over 3 s (at most 300 s).
settle() {
  local before after waited=0
  before=$(guiCpuMs)
  while [ "$waited" -lt 300 ]; do
    sleep 3
    waited=$((waited + 3))
    kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; return 1; }
    after=$(guiCpuMs)
    [ $((after - before)) -lt 150 ] && return 0
    before=$after
  done
  echo "did not settle within 300 s" >&2
}

# Milliseconds from the start to the first handshake (01 01) written to the keyboard, or "none".
firstHandshakeMs() {
  awk -v t0="$t0" '$2 == "/dev/hidraw3" && substr($3, 1, 4) == "0101" { printf "%d", ($1 - t0) / 1000; found = 1; exit }
    END { if (!found) print "none" }' "$1/writes.log"
}

profileOf() { find "$1/data" -path "*$2*" -name dulvexProFile.xml | head -n 1; }

# The first start writes both devices' profile files as the program writes them.
prepare() {
  local home=$work/fresh
  start "$home"
  local waited=0
  until [ -n "$(profileOf "$home" Kbx027)" ] && [ -n "$(profileOf "$home" Kq9)" ]; do
    sleep 1
    waited=$((waited + 1))
    [ "$waited" -lt 120 ] || { echo "no profile files were written:" >&2; cat "$home/out.log" >&2; exit 1; }
  done
  settle
  stopProgram
}

# 5.25 MB of the given unit of markup, in the root of the file (before its end tag).
fillRoot() {
  local file=$1 unit=$2
  python3 - "$file" "$unit" <<'EOF'
import sys
path, unit = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
end = text.rindex("</Parameters>")
open(path, "w", encoding="utf-8").write(text[:end] + unit * ((5376 * 1024) // len(unit)) + "\n" + text[end:])
EOF
}

# A copy of the file's first profile, numbered 2, whose config holds 2.1 MB of "x<>", written to $2 (or appended
# to the file itself when $2 is empty).
hostileProfile() {
  local file=$1 target=$2
  python3 - "$file" "$target" <<'EOF'
import re, sys
path, target = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
config = re.search(r"    <config .*?\n    </config>\n", text, re.S).group(0)
config = config.replace('index="1"', 'index="2"', 1).replace('name="Profile1"', 'name="Hostile"', 1)
config = config.replace("\n    </config>", "x<>" * (700 * 1024) + "\n    </config>", 1)
if target:
    open(target, "w", encoding="utf-8").write(
        '<?xml version="1.0" encoding="UTF-8" ?>\n<Parameters profileIndex="1">\n' + config + "</Parameters>\n")
else:
    end = text.rindex("</Parameters>")
    open(path, "w", encoding="utf-8").write(text[:end] + config + text[end:])
EOF
}

report() {
  local name=$1 home=$2 file=$3 state
  if compgen -G "$file.broken-*" >/dev/null; then
    state="set aside ($(stat -c %s "$file" 2>/dev/null || echo no) bytes in its place)"
  else
    state="kept ($(stat -c %s "$file") bytes)"
  fi
  printf '%-18s GUI thread CPU %6d ms, peak %5d MB, first handshake after %s ms, the file %s\n' \
    "$name" "$(guiCpuMs)" "$(peakMb)" "$(firstHandshakeMs "$home")" "$state"
}

# The import through the device page: the mouse's tile, the profile area's Import button, the file dialog.
importCase() {
  command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; return 1; }
  local home=$1 mouseFile offered window cpu0 peak0
  mouseFile=$(profileOf "$home" Kq9)
  offered=$home/home/offered.xml
  hostileProfile "$mouseFile" "$offered"
  start "$home"
  settle
  window=$(xdotool search --sync --onlyvisible --class VuqGamingKeyboard | head -n 1)
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # Positions in the window at its first size (1280 x 715): the mouse's tile on the home page, the profile name
  # that opens the profile area, and the area's Import button.
  xdotool mousemove --window "$window" 860 345 click 1
  settle
  xdotool mousemove --window "$window" 130 71 click 1
  sleep 1
  xdotool mousemove --window "$window" 203 112 click 1
  xdotool search --sync --onlyvisible --name "Open profile file" >/dev/null
  cpu0=$(guiCpuMs)
  echo 5 > "/proc/$pid/clear_refs"
  peak0=$(peakMb)
  xdotool type --delay 5 "$offered"
  xdotool key Return
  settle
  printf '%-18s GUI thread CPU %6d ms, peak %5d MB over the import (%d MB before it); the mouse profile %d bytes\n' \
    import $(($(guiCpuMs) - cpu0)) "$(peakMb)" "$peak0" "$(stat -c %s "$mouseFile")"
  if [ -n "${VUQ_SHOTS:-}" ]; then import -window root "$VUQ_SHOTS/import.png"; fi
}

prepare
for name in "${cases[@]}"; do
  home=$work/$name
  rm -rf "$home"
  cp -a "$work/fresh" "$home"
  keyboardFile=$(profileOf "$home" Kbx027)
  mouseFile=$(profileOf "$home" Kq9)
  case $name in
    normal) file=$keyboardFile ;;
    keyboard-text) fillRoot "$keyboardFile" "x<>"; file=$keyboardFile ;;
    keyboard-comments) fillRoot "$keyboardFile" "<!---->"; file=$keyboardFile ;;
    mouse-text) hostileProfile "$mouseFile" ""; file=$mouseFile ;;
    import) importCase "$home"; stopProgram; continue ;;
    *) echo "unknown case $name" >&2; exit 2 ;;
  esac
  start "$home"
  settle
  report "$name" "$home" "$file"
  stopProgram
done
