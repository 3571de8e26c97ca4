#!/usr/bin/env python3
"""Places the star thresholds of levels 1-100 on the scores of the goal bot's winning plays.

A win should earn at least one star, half of the wins two, the best quarter three. The tuner
plays every level with its shipped limit, reads the scores on wins by percentile from
`tapstack sim --json` ("winScores") and sets score3 to the 75th percentile, score2 to the
median and score1 to the 5th percentile, on round numbers; score1 and score2 stay at most
70% and 85% of score3, so that the progress bar shows the three stars apart. Star
thresholds do not change whether a play wins, so the win-rate curve stays as it was. The
generated levels' thresholds go to "stars" in tools/level_tuning.json (and the levels are
regenerated); hand-made levels 1-10 are edited in place.

  tools/TuneStars.py BUILD_DIR [PLAYS] [--seed S] [--threads T] [--levels A-B] [--dry-run]
"""
import json
import re

from TuneLevels import (RESOURCES, TUNING, keep, parse_arguments, read_level, save_table,
                        simulate)

# The winning-play percentiles of one, two and three stars.
STAR_PERCENTILES = ("5", "50", "75")
# The progress bar puts each star at its share of score3; closer than this they overlap.
MAX_SHARE = (0.70, 0.85)


def step(score):
    """The round number thresholds of this size are rounded to."""
    return 10 if score < 1000 else 50 if score < 5000 else 100


def down(score):
    return max(score // step(score) * step(score), step(0))


def thresholds(win_scores):
    """Rising star thresholds at the winning-play percentiles, on round numbers. The first two
    round down (the plays they are placed on still earn them) and stay far enough below the
    third for the bar to show three stars apart, which only makes them easier."""
    p1, p2, p3 = (win_scores[p] for p in STAR_PERCENTILES)
    score3 = max(round(p3 / step(p3)) * step(p3), 3 * step(0))
    score2 = down(min(p2, MAX_SHARE[1] * score3))
    score1 = down(min(p1, MAX_SHARE[0] * score3))
    if score2 >= score3:
        score2 = score3 - step(0)
    if score1 >= score2:
        score1 = score2 - step(0)
    return [int(score1), int(score2), int(score3)]


def starless_wins(row):
    """The share of winning plays that earned no star."""
    return (row["stars"][0] - (row["plays"] - row["wins"])) / row["wins"]


def set_stars(path, marks):
    text = path.read_text()
    for i, mark in enumerate(marks, start=1):
        text = re.sub(rf'"score{i}": \d+', f'"score{i}": {mark}', text, count=1)
    path.write_text(text)


def main():
    args, first, last = parse_arguments(__doc__)

    rows = simulate(args.build, RESOURCES, first, last, args.plays, args.seed, args.threads)
    tuning = json.loads(TUNING.read_text()) if TUNING.exists() else {}
    stars = tuning.get("stars", {})
    print("level  wins  stars before -> after                 wins without a star before")
    for n in range(first, last + 1):
        row = rows[n]
        level = read_level(n)
        before = [level[f"score{i}"] for i in (1, 2, 3)]
        if row["wins"] == 0:
            print(f"{n:5}  {row['wins']:4}  {before}: no wins, left as it is")
            continue
        after = thresholds(row["winScores"])
        print(f"{n:5}  {row['wins']:4}  {str(before):19} -> {str(after):19} "
              f"{starless_wins(row):5.0%}")
        if args.dry_run:
            continue
        keep(n, after, set_stars, stars)
    if args.dry_run:
        return
    save_table(args.build, tuning, "stars", stars)


if __name__ == "__main__":
    main()
