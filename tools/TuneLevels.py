#!/usr/bin/env python3
"""Tunes the limits of levels 1-100 toward the win-rate curve of docs/levels.md.

Each round plays every level with `tapstack sim --bot goal`, moves each limit that misses its
target by a step in proportion to the miss, writes the generated levels' limits to
tools/level_tuning.json and regenerates them (hand-made levels 1-9 only ever get more moves,
edited in place; level 10, the first hard level, is left as it was made).

  tools/TuneLevels.py BUILD_DIR [ROUNDS] [PLAYS]
"""
import json
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = ROOT / "resources" / "Levels"
TUNING = ROOT / "tools" / "level_tuning.json"


def target(n):
    """The goal bot's win rate the curve asks of level n."""
    if n < 10:
        return 0.95
    base = 0.92 - 0.27 * (n - 11) / 89
    if n % 10 == 0:
        return 0.35
    if n % 10 == 1:
        return min(0.95, base + 0.08)
    return base


def limit_of(n):
    return json.loads((LEVELS / f"{n}.json").read_text())["limit"]


def set_hand_made_limit(n, limit):
    path = LEVELS / f"{n}.json"
    text = re.sub(r'"limit": \d+', f'"limit": {limit}', path.read_text(), count=1)
    path.write_text(text)


def main():
    build = Path(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    plays = sys.argv[3] if len(sys.argv) > 3 else "200"
    for r in range(rounds):
        out = subprocess.run([str(build / "tapstack"), "sim", "--levels", "1-100", "--plays",
                              plays, "--bot", "goal", "--json"], check=True,
                             capture_output=True, text=True).stdout
        report = json.loads(out)
        tuned = json.loads(TUNING.read_text())["limits"] if TUNING.exists() else {}
        misses = 0
        for row in report["levels"]:
            n = row["level"]
            miss = target(n) - row["winRate"]
            if abs(miss) <= 0.05 or (n < 10 and miss <= 0.05) or n == 10:
                continue
            misses += 1
            level = json.loads((LEVELS / f"{n}.json").read_text())
            scale = 2 if level["limitType"] == "Time" else 1
            step = max(-10, min(10, round(miss * 25))) or (1 if miss > 0 else -1)
            limit = max(3, limit_of(n) + step * scale)
            if n <= 10:
                set_hand_made_limit(n, limit)
            else:
                tuned[str(n)] = limit
        TUNING.write_text(json.dumps({"limits": dict(sorted(tuned.items(), key=lambda kv: int(kv[0])))}, indent=2) + "\n")
        subprocess.run([str(build / "GenerateLevels"), str(LEVELS), str(TUNING)], check=True)
        print(f"round {r + 1}: {misses} levels moved", flush=True)


if __name__ == "__main__":
    main()
