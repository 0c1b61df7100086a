#!/usr/bin/env bash
# Installs what is missing, builds a release tree and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUQ_BUILD_TESTS=OFF
cmake --build build --target VuqGamingKeyboard
exec build/bin/VuqGamingKeyboard "$@"
