#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer (and ASan/UBSan) in build-fuzz/, the program's
# library instrumented for coverage, and runs them, FUZZ_JOBS at a time (default 2), each for the given time from
# its seed corpus, then prints each target's executions and covered edges. An input that takes longer than
# FUZZ_TIMEOUT seconds (default 10) counts as a finding, as a crash does. New inputs the fuzzer finds go to
# build-fuzz/corpus/<name>/; a crash or timeout leaves its input in build-fuzz/findings/. The targets run with
# HOME, the XDG folders and TMPDIR in a temporary folder; the run fails when one wrote into the real home folders
# (a path named after the program or a fuzz target).
#   tools/fuzz.sh [seconds per target, default 60] [target names...]
#   FUZZ_JOBS=4 FUZZ_TIMEOUT=5 tools/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-2}
timeout=${FUZZ_TIMEOUT:-10}
case "$jobs$timeout" in *[!0-9]*) echo "FUZZ_JOBS and FUZZ_TIMEOUT are whole numbers" >&2; exit 2 ;; esac
[ "$jobs" -ge 1 ] || jobs=1
command -v clang++ >/dev/null || { echo "clang++ is missing (apt-get install clang)" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVUQ_BUILD_TESTS=ON \
  -DVUQ_BUILD_BENCHMARKS=OFF -DVUQ_SANITIZE=ON -DVUQ_FUZZ=ON
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for file in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$file" .cpp)
    targets+=("${name#fuzz_}")
  done
fi
ninja -C build-fuzz -j"${JOBS:-3}" "${targets[@]/#/fuzz_}"
mkdir -p build-fuzz/findings build-fuzz/logs
. tools/privatehome.sh
privatehome_enter
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0"
export QT_QPA_PLATFORM=offscreen
# The targets run $jobs at a time, one process each: the whole run takes about the given time for every $jobs
# targets.
status=0
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  mkdir -p "build-fuzz/corpus/$name"
  echo "== fuzz_$name for ${seconds}s (log: build-fuzz/logs/$name.log)"
  build-fuzz/bin/fuzz_"$name" -max_total_time="$seconds" -timeout="$timeout" \
    -artifact_prefix=build-fuzz/findings/"$name"- -max_len=65536 -print_final_stats=1 \
    "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" >"build-fuzz/logs/$name.log" 2>&1 &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
# Executions and covered edges ("cov:" of libFuzzer's last report) per target.
printf '%-14s %12s %8s %s\n' target execs edges result
for name in "${targets[@]}"; do
  log="build-fuzz/logs/$name.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  result=ok
  grep -q '^==[0-9]*==ERROR\|^SUMMARY: \|deadly signal\|ALARM: working on the last Unit' "$log" && result="FAILED (see $log)"
  printf '%-14s %12s %8s %s\n' "$name" "${execs:-?}" "${edges:-?}" "$result"
done
privatehome_check "a fuzz target" build-fuzz/bin || status=1
exit $status
