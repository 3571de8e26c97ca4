#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAPSTACK_SANITIZE=ON -DTAPSTACK_JNI_BRIDGE=ON >/dev/null
cmake --build build/asan
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER=dummy
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" --no-tests=error "$@"
