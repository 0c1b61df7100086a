#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer (and ASan/UBSan) in build-fuzz/ and runs each one
# for the given time, starting from its seed corpus. New inputs the fuzzer finds go to build-fuzz/corpus/<name>/;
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
mkdir -p build-fuzz/findings
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0"
export QT_QPA_PLATFORM=offscreen
status=0
for name in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$name"
  echo "== fuzz_$name for ${seconds}s"
  if ! build-fuzz/bin/fuzz_"$name" -max_total_time="$seconds" -artifact_prefix=build-fuzz/findings/"$name"- \
       -max_len=65536 "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name"; then
    status=1
  fi
done
exit $status
