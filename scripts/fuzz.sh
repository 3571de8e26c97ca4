#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and AddressSanitizer (in build/fuzz) and runs
# each of them for SECONDS (default 30), all at once, starting from the committed seeds in
# fuzz/corpus/<target>/. What the fuzzers find that is new stays in build/fuzz/corpus/<target>/
# for the next run; a crashing input is written to build/fuzz/findings/ and the script fails.
#   scripts/fuzz.sh [SECONDS] [TARGET…]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(ReplyFuzzer LevelFuzzer CryptoEntryFuzzer DriverFuzzer)
scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DTAPSTACK_FUZZ=ON -DTAPSTACK_JNI_BRIDGE=OFF \
  -DTAPSTACK_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "${targets[@]}"
mkdir -p build/fuzz/findings
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
pids=()
for t in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$t"
  mkdir -p "$corpus"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  build/fuzz/"$t" "$corpus" "fuzz/corpus/$t" "${dict[@]}" -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$t-" >"build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "$t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$t.log" |
      grep -o '[0-9]*$') inputs in ${seconds} s, no finding"
  else
    failed=$((failed + 1))
    echo "$t: FINDING (build/fuzz/$t.log):"
    grep -A40 -m1 '^==[0-9]*==ERROR\|^==[0-9]*== ERROR\|deadly signal\|timeout after' \
      "build/fuzz/$t.log" || tail -40 "build/fuzz/$t.log"
  fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
