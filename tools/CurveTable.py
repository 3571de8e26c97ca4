#!/usr/bin/env python3
"""Prints the curve check of docs/levels.md from a `tapstack sim --json` report on standard
input: per level its limit, the curve's target, the measured win rate with its 95% interval and
a mark where the level is off target.

  build/release/tapstack sim --levels 1-100 --plays 1000 --bot goal --json | tools/CurveTable.py
"""
import json
import sys

from TuneLevels import TOLERANCE, read_level, target


def off_target(n, rate):
    """Why level n with this win rate is off the curve, or ""."""
    if rate < 0.20:
        return "below 20%"
    if n < 10:
        return "below 90%" if rate < 0.90 else ""
    return "off by more than 5 points" if abs(rate - target(n)) > TOLERANCE else ""


def main():
    report = json.load(sys.stdin)
    print(f"Bot `{report['bot']}`, {report['plays']} plays per level, seed {report['seed']}.\n")
    print("| level | limit | target % | win % | 95% CI | off target |")
    print("|---:|---:|---:|---:|---|---|")
    off = 0
    for row in report["levels"]:
        n = row["level"]
        level = read_level(n)
        unit = "s" if level["limitType"] == "Time" else ""
        low, high = row["winRate95"]
        mark = off_target(n, row["winRate"])
        off += 1 if mark else 0
        print(f"| {n} | {level['limit']}{unit} | {100 * target(n):.1f} | "
              f"{100 * row['winRate']:.1f} | {100 * low:.1f}–{100 * high:.1f} | {mark} |")
    print(f"\n{off} of {len(report['levels'])} levels off target.")


if __name__ == "__main__":
    main()
