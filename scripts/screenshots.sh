#!/usr/bin/env bash
# Retakes the screenshots of docs/screenshots from their scripts, in a hidden X server:
# all of them, or those named (e.g. `scripts/screenshots.sh win lose`). A script whose name
# has a folder in docs/screenshots/fixtures plays on that resources folder; a line
# "# options: …" of a script gives further options (e.g. --server embedded).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target tapstack >/dev/null

shots=docs/screenshots
if [ $# -eq 0 ]; then
  set -- $(basename -s .txt "$shots"/scripts/*.txt)
fi
for name in "$@"; do
  script="$shots/scripts/$name.txt"
  [ -f "$script" ] || { echo "screenshots: no script $script" >&2; exit 1; }
  resources=()
  [ -d "$shots/fixtures/$name" ] && resources=(--resources "$shots/fixtures/$name")
  # A script may name options of its own on a line "# options: …".
  read -ra options <<< "$(sed -n 's/^# options: //p' "$script")"
  data=$(mktemp -d)
  SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software xvfb-run -a build/release/tapstack \
    --window 360x640 --script "$script" --screenshot "$shots/$name.png" --data-dir "$data" \
    --seed 3 "${resources[@]}" "${options[@]}" >/dev/null
  rm -rf "$data"
  echo "wrote $shots/$name.png"
done
