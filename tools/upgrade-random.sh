#!/usr/bin/env bash
# Plays many seeded random firmware upgrade sequences side by side: tools/upgrade-random.sh [first] [count] [processes]
# (1, 400 and the number of cores by default), with the sanitizer build of ./test.sh. Each process runs in a home of
# its own below a temporary folder; a broken sequence prints its seed and steps.
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-1}
count=${2:-400}
procs=${3:-$(nproc)}
test_binary=${VUQ_TEST_BIN:-build-test/bin}/firmware_upgraderandom
[ -x "$test_binary" ] || { echo "$test_binary is not built: run ./test.sh first" >&2; exit 2; }
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:verify_asan_link_order=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
per=$(((count + procs - 1) / procs))
for ((p = 0; p < procs; p++)); do
    home=$work/$p
    mkdir -p "$home"/{home,config,data,cache,run}
    chmod 700 "$home/run"
    HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        XDG_RUNTIME_DIR=$home/run VUQ_UPGRADE_RANDOM_FIRST=$((first + p * per)) VUQ_UPGRADE_RANDOM_RUNS=$per \
        "$test_binary" -maxwarnings 0 >"$work/$p.log" 2>&1 &
done
status=0
wait || status=1
for ((p = 0; p < procs; p++)); do
    grep -h -A80 "^seed .*VUQ_UPGRADE_RANDOM_SEED" "$work/$p.log" | grep -E "^seed .*VUQ_UPGRADE|^  [0-9]" || true
    grep -h "^reached in\|^Totals" "$work/$p.log"
    grep -q "^FAIL!" "$work/$p.log" && status=1
done
exit "$status"
