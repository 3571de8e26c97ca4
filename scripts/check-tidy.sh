#!/usr/bin/env bash
# Runs the committed .clang-tidy checks over every file of src/, with the compile commands of
# the test build (scripts/test.sh makes them). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/asan}"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: run scripts/test.sh first"; exit 1; }
command -v run-clang-tidy >/dev/null || { echo "clang-tidy is missing: scripts/deps.sh installs it"; exit 1; }
# -Wno-unknown-warning-option: the build's g++-only warning flags mean nothing to clang.
if run-clang-tidy -p "$build" -quiet -extra-arg=-Wno-unknown-warning-option -j "$(nproc)" \
    "$PWD/src/" >"$build/clang-tidy.log" 2>&1; then
  echo "clang-tidy: no findings in src/"
else
  grep -E "(warning|error): " "$build/clang-tidy.log" | sort -u
  echo "clang-tidy found the faults above (full output: $build/clang-tidy.log)"
  exit 1
fi
