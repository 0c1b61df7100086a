#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer (and ASan/UBSan) in build-fuzz/, the program's
# library instrumented for coverage, and runs all of them at once for the given time, each from its seed corpus,
# then prints each target's executions and covered edges. New inputs the fuzzer finds go to build-fuzz/corpus/<name>/;
# a crash leaves its input in build-fuzz/findings/.
#   tools/fuzz.sh [seconds per target, default 60] [target names...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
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
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0"
export QT_QPA_PLATFORM=offscreen
# All targets run at once, one process each, so the whole run takes about the given time.
declare -A pids
for name in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$name"
  echo "== fuzz_$name for ${seconds}s (log: build-fuzz/logs/$name.log)"
  build-fuzz/bin/fuzz_"$name" -max_total_time="$seconds" -artifact_prefix=build-fuzz/findings/"$name"- \
    -max_len=65536 -print_final_stats=1 "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
    >"build-fuzz/logs/$name.log" 2>&1 &
  pids[$name]=$!
done
status=0
for name in "${targets[@]}"; do
  wait "${pids[$name]}" || status=1
done
# Executions and covered edges ("cov:" of libFuzzer's last report) per target.
printf '%-14s %12s %8s %s\n' target execs edges result
for name in "${targets[@]}"; do
  log="build-fuzz/logs/$name.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  result=ok
  grep -q '^==[0-9]*==ERROR\|^SUMMARY: \|deadly signal' "$log" && result="FAILED (see $log)"
  printf '%-14s %12s %8s %s\n' "$name" "${execs:-?}" "${edges:-?}" "$result"
done
exit $status
