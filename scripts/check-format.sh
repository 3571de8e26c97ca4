#!/usr/bin/env bash
# Checks every committed C++ file against the committed .clang-format; lists the files that
# differ and fails if there are any. `scripts/check-format.sh --fix` formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: scripts/deps.sh installs it"; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  echo "formatted ${#files[@]} files"
  exit 0
fi
drifted=()
for f in "${files[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || drifted+=("$f")
done
if [ ${#drifted[@]} -gt 0 ]; then
  printf 'not formatted with .clang-format: %s\n' "${drifted[@]}"
  echo "run scripts/check-format.sh --fix"
  exit 1
fi
echo "all ${#files[@]} C++ files follow .clang-format"
