#!/usr/bin/env bash
# Plays a scripted window session (bench/sessions/first-minute.txt, or the script given with
# --script) in a hidden X server on SDL's software renderer and prints the longest frame after
# the first, wall and processor time, with every frame over 33 ms. Given several binaries it
# runs them in turn, round after round, so that a before and an after meet the same load:
#   bench/hitches.sh [--rounds N] [--window WxH] [--script FILE] [BINARY...]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=3 window=720x1280 script=bench/sessions/first-minute.txt binaries=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --window) window=$2; shift 2 ;;
    --script) script=$2; shift 2 ;;
    *) binaries+=("$1"); shift ;;
  esac
done
[ ${#binaries[@]} -gt 0 ] || binaries=(build/release/tapstack)
for ((round = 1; round <= rounds; ++round)); do
  for binary in "${binaries[@]}"; do
    data=$(mktemp -d)
    result=$(SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software xvfb-run -a "$binary" \
      --window "$window" --script "$script" --data-dir "$data" --seed 3 --frame-times \
      2>&1 >/dev/null | grep '^frame' || true)
    rm -rf "$data"
    echo "round $round $binary:"
    echo "$result" | sed 's/^/  /'
  done
done
