#!/usr/bin/env python3
"""Tunes the limits of levels 1-100 to the goal bot's win-rate curve of docs/levels.md.

A play that wins after using k moves wins with every limit of at least k and loses with every
smaller one: nothing in the rules or the bots looks at the limit before it runs out. So one run
with open limits gives, per level, the win rate of every limit at once. The tuner plays each
level with its limit opened wide, picks the limit whose win rate is nearest the curve's target,
writes the generated levels' limits to tools/level_tuning.json and regenerates them; hand-made
levels 1-10 are edited in place (1-9 only ever get more moves). With the same seed and plays,
`tapstack sim` then reports exactly the predicted win rates on move levels. Seconds used
predict a time level only roughly, so time levels are measured at the fitted limit and its
neighbours, and the nearest is kept.

Levels whose target no limit reaches (one more move jumps over it, or even the open limit
falls short) are listed: they need other goals, colours or blockers in the generator.

  tools/TuneLevels.py BUILD_DIR [PLAYS] [--seed S] [--threads T] [--levels A-B] [--dry-run]
"""
import argparse
import json
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "resources"
LEVELS = RESOURCES / "Levels"
TUNING = ROOT / "tools" / "level_tuning.json"
FIRST_GENERATED = 11
# A level this far off its target is reported as off the curve.
TOLERANCE = 0.05
# Fewer moves than this make each move too big a step in difficulty.
MIN_LIMIT = 5
# The limits a level should end up with, moves and seconds; outside them its goals want a
# change ("goals" in the tuning file).
GOOD_LIMITS = {"Moves": (10, 50), "Time": (30, 150)}


def target(n):
    """The goal bot's win rate the curve asks of level n."""
    if n < 10:
        return 0.95
    if n % 10 == 0:
        return 0.35
    base = 0.92 - 0.27 * (n - 11) / 89
    if n % 10 == 1:
        return min(0.95, base + 0.08)
    return base


def read_level(n, levels=LEVELS):
    return json.loads((levels / f"{n}.json").read_text())


def set_limit(path, limit):
    text = re.sub(r'"limit": \d+', f'"limit": {limit}', path.read_text(), count=1)
    path.write_text(text)


def open_limit(level):
    """A limit wide enough that nearly every play that can win does so."""
    return max(3 * level["limit"], level["limit"] + 40)


def win_rates(used_on_wins, plays, top):
    """The win rate of each limit 0..top from the wins by moves used."""
    rates, wins = [], 0
    for k in range(top + 1):
        wins += used_on_wins[k] if k < len(used_on_wins) else 0
        rates.append(wins / plays)
    return rates


def choose(n, level, rates):
    """The limit for level n and its predicted win rate."""
    goal = target(n)
    lowest = level["limit"] if n < 10 else MIN_LIMIT
    if n < 10:
        reach = [k for k in range(lowest, len(rates)) if rates[k] >= goal]
        best = reach[0] if reach else len(rates) - 1
        return best, rates[best]
    # Nearest the target; on a tie the easier limit.
    best = min(range(lowest, len(rates)), key=lambda k: (abs(rates[k] - goal), -k))
    return best, rates[best]


def simulate(build, resources, first, last, plays, seed, threads):
    out = subprocess.run([str(build / "tapstack"), "sim", "--levels", f"{first}-{last}",
                          "--resources", str(resources), "--plays", str(plays), "--seed",
                          str(seed), "--threads", str(threads), "--bot", "goal", "--json"],
                         check=True, capture_output=True, text=True).stdout
    return {row["level"]: row for row in json.loads(out)["levels"]}


def measure(args, n, limit):
    """The win rate of level n with this limit, played as the report plays it."""
    with tempfile.TemporaryDirectory(prefix="tapstack-tune-") as tmp:
        resources = Path(tmp) / "resources"
        shutil.copytree(RESOURCES, resources)
        set_limit(resources / "Levels" / f"{n}.json", limit)
        row = simulate(args.build, resources, n, n, args.plays, args.seed, args.threads)[n]
    return row["winRate"]


def settle_time_limit(args, n, limit):
    """The limit of time level n among the fitted one and its neighbours, measured.

    A move that settles in the last second ends the level, so a play whose goals complete in
    that second may still lose: seconds used predict a time level's win rate only roughly."""
    measured = {k: measure(args, n, k) for k in (limit - 1, limit, limit + 1)}
    if n < 10:
        reach = [k for k in sorted(measured) if measured[k] >= target(n)]
        best = reach[0] if reach else limit + 1
    else:
        best = min(measured, key=lambda k: (abs(measured[k] - target(n)), -k))
    return best, measured[best]


def parse_arguments(doc):
    """The command line of the tuners: BUILD_DIR [PLAYS] [--seed S] [--threads T]
    [--levels A-B] [--dry-run]; gives the arguments and the first and last level."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("plays", type=int, nargs="?", default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--threads", type=int, default=10)
    parser.add_argument("--levels", default="1-100")
    parser.add_argument("--dry-run", action="store_true", help="report, change nothing")
    args = parser.parse_args()
    first, last = (int(v) for v in args.levels.split("-"))
    return args, first, last


def keep(n, value, set_in_file, table):
    """Hand-made levels take a tuned value in their file, generated ones in the tuning table."""
    if n < FIRST_GENERATED:
        set_in_file(LEVELS / f"{n}.json", value)
    else:
        table[str(n)] = value


def save_table(build, tuning, member, table):
    """Writes one per-level table into the tuning file and regenerates the generated levels."""
    tuning[member] = dict(sorted(table.items(), key=lambda kv: int(kv[0])))
    TUNING.write_text(json.dumps(tuning, indent=2) + "\n")
    subprocess.run([str(build / "GenerateLevels"), str(LEVELS), str(TUNING)], check=True)


def main():
    args, first, last = parse_arguments(__doc__)

    with tempfile.TemporaryDirectory(prefix="tapstack-tune-") as tmp:
        resources = Path(tmp) / "resources"
        shutil.copytree(RESOURCES, resources)
        tops = {}
        for n in range(first, last + 1):
            level = read_level(n)
            tops[n] = open_limit(level)
            set_limit(resources / "Levels" / f"{n}.json", tops[n])
        rows = simulate(args.build, resources, first, last, args.plays, args.seed, args.threads)

    tuning = json.loads(TUNING.read_text()) if TUNING.exists() else {}
    tuned = tuning.get("limits", {})
    off, odd = [], []
    print("level  type   limit -> new   target  predicted")
    for n in range(first, last + 1):
        level = read_level(n)
        rates = win_rates(rows[n]["usedOnWins"], rows[n]["plays"], tops[n])
        limit, rate = choose(n, level, rates)
        if level["limitType"] == "Time":
            limit, rate = settle_time_limit(args, n, limit)
        miss = rate - target(n)
        mark = ""
        if abs(miss) > TOLERANCE and not (n < 10 and miss > 0):
            mark = "  off the curve"
            if limit == tops[n]:
                mark += f" (the open limit {tops[n]} wins only {rate:.0%})"
            else:
                mark += f" (one move more {rates[limit + 1]:.1%}, less {rates[limit - 1]:.1%})"
            off.append(n)
        low, high = GOOD_LIMITS[level["limitType"]]
        if n >= FIRST_GENERATED and not low <= limit <= high:
            mark += f"  limit outside {low}-{high}"
            odd.append(n)
        print(f"{n:5}  {level['limitType']:5}  {level['limit']:5} -> {limit:3}   "
              f"{target(n):6.1%}  {rate:9.1%}{mark}")
        if args.dry_run:
            continue
        keep(n, limit, set_limit, tuned)
    print(f"{len(off)} levels off the curve: {off}")
    print(f"{len(odd)} generated levels with a limit outside the usual range: {odd}")
    if args.dry_run:
        return
    save_table(args.build, tuning, "limits", tuned)


if __name__ == "__main__":
    main()
