# Sourced by test.sh and tools/fuzz.sh (bash): runs what follows with HOME, every XDG folder and TMPDIR in one
# temporary folder, and afterwards checks that nothing was written into the user's real folders.
#   privatehome_enter          makes the temporary folder, notes the real folders and points the environment at it
#   privatehome_check [label] [bin folder...]
#                              fails, naming the paths, when something new of ours appeared in the real folders:
#                              a path with a part named after the program, its organisation or an executable
#                              of the given build folders (the tests, the fuzz targets); other new entries
#                              (a desktop session, a compiler cache, a package tool at work beside the run)
#                              are named in a note and do not fail the run
#   privatehome_check_shared [label]
#                              fails, naming the paths, when anything was left in the temporary HOME/XDG folders
#                              themselves (each test has a home of its own below TMPDIR, so those stay empty)
# The real folders are $HOME and the account's home from the password database (the two differ in many CI
# set-ups), with their XDG data, config, state and cache folders and the folders named by the XDG variables
# as they were: their entries two levels deep (an application's folder, or its organisation's and its own),
# the home's one level deep, and everything below a folder of the program ("VuqGamingKeyboard"), whose
# files are compared by time and size too. The temporary folder itself is never part of what is compared,
# wherever it lies (TMPDIR may well be inside the home).

# Names that only this program and its tests give to what they write into those folders: the program's own
# (its data folder and autostart entry take the executable's name; the cache folder stands in for a missing
# runtime folder) and its organisation's. It sets no organisation name, so Qt files settings made without a
# file name under "Unknown Organization". A test's files take its executable's name (privatehome_check adds
# them). An entry is ours when a part of its path below the watched folder is such a name, alone or before a
# dot ("VuqGamingKeyboard.desktop", "macro_dmacropage.conf").
PRIVATEHOME_NAMES=(VuqGamingKeyboard vuq-runtime "Unknown Organization")

privatehome_enter()
{
  local account
  account=$(getent passwd "$(id -u)" 2>/dev/null | cut -d: -f6 || true)
  PRIVATEHOME_REAL=()
  local dir
  for dir in "${HOME:-}" "$account"; do
    [ -n "$dir" ] && [ -d "$dir" ] && PRIVATEHOME_REAL+=("$(cd "$dir" && pwd -P)")
  done
  PRIVATEHOME_XDG=()
  for dir in "${XDG_CONFIG_HOME:-}" "${XDG_DATA_HOME:-}" "${XDG_STATE_HOME:-}" "${XDG_CACHE_HOME:-}"; do
    [ -n "$dir" ] && [ -d "$dir" ] && PRIVATEHOME_XDG+=("$(cd "$dir" && pwd -P)")
  done
  for dir in "${PRIVATEHOME_REAL[@]}"; do
    PRIVATEHOME_XDG+=("$dir/.config" "$dir/.local/share" "$dir/.local/state" "$dir/.cache" "$dir/.local" "$dir/Desktop")
  done

  PRIVATEHOME_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/vuqhome.XXXXXX")
  PRIVATEHOME_ROOT=$(cd "$PRIVATEHOME_ROOT" && pwd -P)
  PRIVATEHOME_BEFORE=$(privatehome_snapshot)
  mkdir -p "$PRIVATEHOME_ROOT"/{home,config,data,state,cache,runtime,tmp}
  # VUQ_TEST_HOME: a test executable started here directly takes these folders as its private home.
  chmod 700 "$PRIVATEHOME_ROOT/runtime"
  export HOME="$PRIVATEHOME_ROOT/home" XDG_CONFIG_HOME="$PRIVATEHOME_ROOT/config" \
         XDG_DATA_HOME="$PRIVATEHOME_ROOT/data" XDG_STATE_HOME="$PRIVATEHOME_ROOT/state" \
         XDG_CACHE_HOME="$PRIVATEHOME_ROOT/cache" XDG_RUNTIME_DIR="$PRIVATEHOME_ROOT/runtime" \
         TMPDIR="$PRIVATEHOME_ROOT/tmp" VUQ_TEST_HOME="$PRIVATEHOME_ROOT"
  # What the desktop session would otherwise lend the tests.
  unset XDG_CONFIG_DIRS XDG_DATA_DIRS SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
  trap 'rm -rf "$PRIVATEHOME_ROOT"' EXIT
}

# One line per entry: its path, and for files in a folder of the program also time and size.
privatehome_snapshot()
{
  local dir
  {
    for dir in "${PRIVATEHOME_REAL[@]}"; do
      [ -d "$dir" ] && find "$dir" -mindepth 1 -maxdepth 1 -path "$PRIVATEHOME_ROOT" -prune -o -printf '%p\n'
    done
    for dir in "${PRIVATEHOME_XDG[@]}"; do
      [ -d "$dir" ] || continue
      find "$dir" -mindepth 1 -maxdepth 2 -path "$PRIVATEHOME_ROOT" -prune -o -printf '%p\n'
      find "$dir" -mindepth 1 -maxdepth 2 -path "$PRIVATEHOME_ROOT" -prune -o -type d -name VuqGamingKeyboard \
        -exec find {} -path "$PRIVATEHOME_ROOT" -prune -o -printf '%p %T@ %s\n' \;
    done
  } 2>/dev/null | sort -u
}

# Whether the path is one this program or its tests could have made (the names of PRIVATEHOME_CHECKED).
privatehome_is_ours()
{
  local path=$1 root watched="" part name parts
  for root in "${PRIVATEHOME_REAL[@]}" "${PRIVATEHOME_XDG[@]}"; do
    if [ "${path#"$root"/}" != "$path" ] && [ ${#root} -gt ${#watched} ]; then
      watched=$root
    fi
  done
  IFS=/ read -ra parts <<<"${path#"$watched"/}"
  for part in "${parts[@]}"; do
    for name in "${PRIVATEHOME_CHECKED[@]}"; do
      [ -n "$name" ] || continue
      if [ "$part" = "$name" ] || [ "${part#"$name".}" != "$part" ]; then
        return 0
      fi
    done
  done
  return 1
}

privatehome_check()
{
  local label=${1:-the run} appeared path ours=() others=() folder exe
  shift || true
  PRIVATEHOME_CHECKED=("${PRIVATEHOME_NAMES[@]}")
  for folder in "$@"; do
    [ -d "$folder" ] || continue
    while IFS= read -r exe; do
      PRIVATEHOME_CHECKED+=("$exe")
    done < <(find "$folder" -maxdepth 1 -type f -perm -u+x -printf '%f\n')
  done
  appeared=$(comm -13 <(printf '%s\n' "$PRIVATEHOME_BEFORE") <(privatehome_snapshot) | sed 's/ [0-9.]* [0-9]*$//' \
    | sort -u)
  while IFS= read -r path; do
    [ -n "$path" ] || continue
    if privatehome_is_ours "$path"; then
      ours+=("$path")
    else
      others+=("$path")
    fi
  done <<<"$appeared"
  if [ ${#others[@]} -gt 0 ]; then
    echo "note: new in the real home folders during $label, not made by this program or its tests:" >&2
    printf '  %s\n' "${others[@]}" >&2
  fi
  if [ ${#ours[@]} -gt 0 ]; then
    echo "FAILED: $label wrote into the real home folders (outside $PRIVATEHOME_ROOT):" >&2
    printf '  %s\n' "${ours[@]}" >&2
    return 1
  fi
}

privatehome_check_shared()
{
  local label=${1:-the run} stray
  stray=$(cd "$PRIVATEHOME_ROOT" && find home config data state cache -mindepth 1 -maxdepth 3 2>/dev/null | sort)
  if [ -n "$stray" ]; then
    echo "FAILED: $label wrote into the shared temporary home instead of a home of its own ($PRIVATEHOME_ROOT):" >&2
    sed 's/^/  /' <<<"$stray" >&2
    return 1
  fi
}
