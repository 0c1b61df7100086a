#!/usr/bin/env bash
# Installs what is missing, builds a separate test tree with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Leak detection is off unless
# ASAN_OPTIONS asks for it (Qt keeps some allocations until exit). The tests run with HOME, the XDG folders and
# TMPDIR in a temporary folder (each test then in a home of its own below it); the run fails when a test wrote
# into the real home folders (a path named after the program or a test) or into that shared temporary home.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --test
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVUQ_SANITIZE=ON -DVUQ_BUILD_TESTS=ON -DVUQ_SHARED_CORE=ON
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:verify_asan_link_order=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake --build build-test -j "$jobs"
. tools/privatehome.sh
privatehome_enter
cd build-test
status=0
ctest --output-on-failure -j "$jobs" "$@" || status=$?
privatehome_check "a test" bin || status=1
privatehome_check_shared "a test" || status=1
exit "$status"
