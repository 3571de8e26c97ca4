/*
 * Turns finished level statistics into text or JSON without computing new statistics. Both forms
 * walk the levels in the order given and share the run's bot, play count and seed as a heading.
 * The table rounds for reading, while the JSON also carries win scores, stalled plays and the
 * counts of wins by amount used.
 */
#include "levels/SimReport.h"

#include <cmath>
#include <cstdio>

namespace levels {

namespace {

// The buffer holds 31 characters and the terminator; snprintf cuts off longer text instead of
// overrunning it.
std::string Fixed(double v, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string Percent(double v) {
    return Fixed(100 * v, 1);
}

// The win rate as a bar of up to 20 marks.
std::string Bar(double rate) {
    // Each mark stands for 5%: a rate of 0.52 gives 10.4, rounded to 10 marks. The rate must not
    // be negative, since the cast would turn it into an enormous length.
    return std::string(static_cast<size_t>(std::lround(rate * 20)), '#');
}

// Scales, rounds and scales back, so the JSON stays short: 0.66667 with 4 digits becomes 6667 and
// then 0.6667.
double Round(double v, int digits) {
    const double f = std::pow(10.0, digits);
    return std::round(v * f) / f;
}

// {"5": score, "25": score, …}: scores on wins by percentile.
nlohmann::ordered_json WinScores(const LevelStats& s) {
    // The ordered object keeps insertion order, so the keys follow the percentiles' own order;
    // sorting them as text would put "25" before "5".
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (size_t i = 0; i < s.winScores.size(); ++i)
        out[std::to_string(LevelStats::kWinScorePercentiles[i])] = s.winScores[i];
    return out;
}

}  // namespace

std::string SimReport::Markdown(const std::vector<LevelStats>& levels, const std::string& bot,
                                int plays, uint64_t seed) {
    std::string out = "Bot `" + bot + "`, " + std::to_string(plays) + " plays per level, seed " +
                      std::to_string(seed) + ".\n\n";
    out +=
        "| level | win % | 95% CI | stars 0/1/2/3 | left mean | left p10 | score | boosters "
        "made | used | reshuffles | curve |\n"
        "|---:|---:|---|---|---:|---:|---:|---:|---:|---:|---|\n";
    for (const LevelStats& s : levels) {
        out += "| " + std::to_string(s.level) + " | " + Percent(s.winRate) + " | " +
               Percent(s.winLow) + "–" + Percent(s.winHigh) + " | " + std::to_string(s.stars[0]) +
               "/" + std::to_string(s.stars[1]) + "/" + std::to_string(s.stars[2]) + "/" +
               std::to_string(s.stars[3]) + " | " + Fixed(s.leftMean, 1) + " | " +
               std::to_string(s.leftP10) + " | " + Fixed(s.meanScore, 0) + " | " +
               Fixed(s.boostersMade, 2) + " | " + Fixed(s.boostersUsed, 2) + " | " +
               Fixed(s.reshuffles, 2) + " | " + Bar(s.winRate) + " |\n";
    }
    return out;
}

nlohmann::ordered_json SimReport::Json(const std::vector<LevelStats>& levels,
                                       const std::string& bot, int plays, uint64_t seed) {
    // Made an array explicitly so that an empty list of levels is written as [] and not as null.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // A braced list whose entries are all pairs starting with a string becomes an object; the two
    // bounds of `winRate95` are plain numbers and so stay an array.
    for (const LevelStats& s : levels)
        rows.push_back({{"level", s.level},
                        {"plays", s.plays},
                        {"wins", s.wins},
                        {"winRate", Round(s.winRate, 4)},
                        {"winRate95", {Round(s.winLow, 4), Round(s.winHigh, 4)}},
                        {"stars", s.stars},
                        {"leftMean", Round(s.leftMean, 2)},
                        {"leftP10", s.leftP10},
                        {"meanScore", Round(s.meanScore, 1)},
                        {"winScores", WinScores(s)},
                        {"boostersMade", Round(s.boostersMade, 3)},
                        {"boostersUsed", Round(s.boostersUsed, 3)},
                        {"reshuffles", Round(s.reshuffles, 3)},
                        {"stalled", s.stalled},
                        {"usedOnWins", s.usedOnWins}});
    return {{"bot", bot}, {"plays", plays}, {"seed", seed}, {"levels", rows}};
}

}  // namespace levels
