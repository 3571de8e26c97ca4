// Writes the generated levels 11–100 into a Levels folder from a fixed seed: board size,
// colours, obstacles and goals follow the level's place on the difficulty curve (a slow rise,
// a hard level every tenth, a relief level after each hard one). The tuning table
// (tools/level_tuning.json, tuned with `tapstack sim`) may give a level its limit ("limits",
// else the generator's first estimate), the percentage of the drawn goal amounts it asks for
// ("goals", default 100) and its number of colours ("colors"), for levels that no limit alone
// brings onto the curve, and its three star thresholds ("stars", [score1, score2, score3],
// placed on the scores of winning plays by tools/TuneStars.py).
//
//   GenerateLevels LEVELS_DIR [TUNING_JSON]
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using nlohmann::ordered_json;

namespace {

constexpr uint32_t kSeed = 20261223;
constexpr int kFirst = 11;
constexpr int kLast = 100;

// The draws of one level: a generator of its own, so that changing one level leaves the
// others as they are.
class Dice {
  public:
    explicit Dice(int level) : engine_(kSeed + static_cast<uint32_t>(level) * 7919u) {}
    // A whole number in [lo, hi].
    int Between(int lo, int hi) {
        return lo + static_cast<int>(engine_() % static_cast<uint32_t>(hi - lo + 1));
    }
    bool Chance(int percent) { return Between(0, 99) < percent; }

  private:
    std::mt19937 engine_;
};

enum class Theme { Colors, Stones, Ice, Balls, Collectables, Score };

struct Cell {
    std::string type = "RandomBlock";
    bool booster = false;
    bool ice = false;
};

struct Draft {
    int id = 0;
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
    std::string limitType = "Moves";
    int limit = 0;
    int penalty = 0;
    ordered_json goals = ordered_json::array();
    int colors = 4;
    int collectableChance = 0;
    bool award = true;
    std::string awardedBooster = "HorizontalBomb";

    Cell& At(int x, int y) { return cells[static_cast<size_t>(x + y * width)]; }
};

// 0 at level 11, 1 at level 100.
double Progress(int n) {
    return static_cast<double>(n - kFirst) / (kLast - kFirst);
}

bool IsHard(int n) {
    return n % 10 == 0;
}
bool IsRelief(int n) {
    return n % 10 == 1;
}

ordered_json BlockGoal(const std::string& type, int amount) {
    return {{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
            {"blockType", type},
            {"amount", amount}};
}

// Places `count` cells of `type` on random blocks of rows [top, bottom], never on a cell
// already taken.
int Scatter(Draft& d, Dice& dice, const std::string& type, int count, int top, int bottom) {
    int placed = 0;
    for (int tries = 0; placed < count && tries < 500; ++tries) {
        Cell& c = d.At(dice.Between(0, d.width - 1), dice.Between(top, bottom));
        if (c.type != "RandomBlock" || c.ice)
            continue;
        c.type = type;
        ++placed;
    }
    return placed;
}

int Freeze(Draft& d, Dice& dice, int count, int top, int bottom) {
    int placed = 0;
    for (int tries = 0; placed < count && tries < 500; ++tries) {
        Cell& c = d.At(dice.Between(0, d.width - 1), dice.Between(top, bottom));
        if (c.type != "RandomBlock" || c.ice)
            continue;
        c.ice = true;
        ++placed;
    }
    return placed;
}

// Cut corners: the two top corners are Empty on some boards, for shape.
void ShapeCorners(Draft& d, Dice& dice) {
    if (!dice.Chance(35))
        return;
    for (int x : {0, d.width - 1})
        d.At(x, 0).type = "Empty";
}

Theme PickTheme(int n, Dice& dice) {
    // Themes open one by one after the hand-made levels taught them.
    std::vector<Theme> open = {Theme::Colors, Theme::Stones, Theme::Ice, Theme::Score};
    if (n >= 14)
        open.push_back(Theme::Balls);
    if (n >= 16)
        open.push_back(Theme::Collectables);
    return open[static_cast<size_t>(dice.Between(0, static_cast<int>(open.size()) - 1))];
}

// The first estimate of the moves a level needs, before tuning.
int EstimateMoves(int n) {
    const int base = 30 - static_cast<int>(Progress(n) * 6);
    if (IsHard(n))
        return base - 5;
    return IsRelief(n) ? base + 5 : base;
}

Draft Generate(int n, int goalPercent, int colors) {
    Dice dice(n);
    Draft d;
    d.id = n;
    d.width = dice.Between(7, 9);
    d.height = dice.Between(7, 10);
    d.cells.assign(static_cast<size_t>(d.width * d.height), Cell{});
    const double p = Progress(n);
    d.colors = p < 0.3 ? 4 : (p < 0.7 ? 5 : dice.Between(5, 6));
    if (IsHard(n))
        d.colors = std::min(6, d.colors + 1);
    if (IsRelief(n))
        d.colors = 4;
    if (colors > 0)
        d.colors = colors;
    ShapeCorners(d, dice);

    const int scale =
        (100 + static_cast<int>(p * 60) + (IsHard(n) ? 30 : 0) - (IsRelief(n) ? 30 : 0)) *
        goalPercent / 100;
    auto scaled = [scale](int amount) { return std::max(1, amount * scale / 100); };
    // A larger goal percentage also lifts the cap of what one board holds.
    auto capped = [&](int amount, int cap) {
        return std::min(scaled(amount), cap * std::max(100, goalPercent) / 100);
    };
    const Theme theme = PickTheme(n, dice);
    const int lowTop = d.height / 2;
    const int bottom = d.height - 1;
    switch (theme) {
        case Theme::Colors: {
            const int colour = dice.Between(1, d.colors);
            d.goals.push_back(BlockGoal("Block" + std::to_string(colour), scaled(18)));
            if (p > 0.4) {
                const int other = colour % d.colors + 1;
                d.goals.push_back(BlockGoal("Block" + std::to_string(other), scaled(10)));
            }
            break;
        }
        case Theme::Stones: {
            const int stones = Scatter(d, dice, "Stone", capped(7, d.width * 2), lowTop, bottom);
            d.goals.push_back(BlockGoal("Stone", stones));
            break;
        }
        case Theme::Ice: {
            const int ice = Freeze(d, dice, capped(9, d.width * 3), lowTop - 1, bottom);
            d.goals.push_back({{"$type", "Brickfall.Game.Common.CollectBlockerGoal"},
                               {"blockerType", "Ice"},
                               {"amount", ice}});
            break;
        }
        case Theme::Balls: {
            const int balls = Scatter(d, dice, "Ball", capped(5, d.width), 1, bottom);
            d.goals.push_back(BlockGoal("Ball", balls));
            break;
        }
        case Theme::Collectables: {
            Scatter(d, dice, "Collectable", 1, 0, 2);
            d.goals.push_back(BlockGoal("Collectable", capped(2, 5) + 1));
            d.collectableChance = 15 + dice.Between(0, 10);
            break;
        }
        case Theme::Score:
            break;
    }
    // Later levels mix a second obstacle into colour and score levels.
    if ((theme == Theme::Colors || theme == Theme::Score) && p > 0.5 && dice.Chance(50)) {
        const int ice = Freeze(d, dice, scaled(4), lowTop, bottom);
        d.goals.push_back({{"$type", "Brickfall.Game.Common.CollectBlockerGoal"},
                           {"blockerType", "Ice"},
                           {"amount", ice}});
    }

    d.limit = EstimateMoves(n);
    // Every seventh level that is neither hard nor relief runs on the clock.
    if (n % 7 == 3 && !IsHard(n) && !IsRelief(n)) {
        d.limitType = "Time";
        d.limit = d.limit * 2;
    }
    d.penalty = (p > 0.3 && dice.Chance(25)) ? 1 : 0;
    const int target = 120 * d.limit * goalPercent / 100;
    if (theme == Theme::Score)
        d.goals.push_back({{"$type", "Brickfall.Game.Common.ReachScoreGoal"}, {"score", target}});
    d.award = d.limitType == "Moves";
    static const char* kAwards[] = {"HorizontalBomb", "VerticalBomb", "Dynamite", "ColorBomb"};
    d.awardedBooster = kAwards[dice.Between(0, 3)];
    return d;
}

std::string TileLine(const Cell& c) {
    ordered_json t = {{"$type", c.booster ? "Brickfall.Game.Common.BoosterTile"
                                          : "Brickfall.Game.Common.BlockTile"},
                      {"blockerType", c.ice ? "Ice" : "None"},
                      {"type", c.type}};
    std::string line = t.dump();
    // The shipped files put a space after each separator.
    std::string out;
    bool inString = false;
    for (char ch : line) {
        out += ch;
        if (ch == '"')
            inString = !inString;
        if (!inString && (ch == ':' || ch == ','))
            out += ' ';
    }
    return out;
}

using Stars = std::array<int, 3>;

// First star marks before the level's plays were measured: they follow its scoring pace, and
// a score goal sits on the second star.
Stars EstimateStars(const Draft& d, int limit) {
    const int pace = 60 * limit;
    Stars stars{pace, pace * 3 / 2, pace * 2};
    for (const auto& g : d.goals)
        if (g.contains("score")) {
            const int score = g["score"].get<int>();
            stars = {score * 2 / 3, score, score * 3 / 2};
        }
    return stars;
}

// The level text in the shipped files' layout: one tile per line.
std::string Write(const Draft& d, int limit, const Stars& stars) {
    const auto [score1, score2, score3] = stars;
    ordered_json colors = ordered_json::array();
    for (int c = 1; c <= d.colors; ++c)
        colors.push_back("ColorBlock" + std::to_string(c));
    ordered_json rest = {{"limitType", d.limitType},
                         {"limit", limit},
                         {"penalty", d.penalty},
                         {"goals", d.goals},
                         {"availableColors", colors},
                         {"score1", score1},
                         {"score2", score2},
                         {"score3", score3},
                         {"awardBoostersWithRemainingMoves", d.award},
                         {"awardedBoosterType", d.awardedBooster},
                         {"collectableChance", d.collectableChance},
                         {"availableBoosters",
                          {{"HorizontalBomb", true},
                           {"VerticalBomb", true},
                           {"Dynamite", true},
                           {"ColorBomb", true}}}};
    std::ostringstream out;
    out << "{\n  \"id\": " << d.id << ",\n  \"width\": " << d.width
        << ",\n  \"height\": " << d.height << ",\n  \"tiles\": [\n";
    for (size_t i = 0; i < d.cells.size(); ++i)
        out << "    " << TileLine(d.cells[i]) << (i + 1 < d.cells.size() ? ",\n" : "\n");
    out << "  ],\n";
    const std::string tail = rest.dump(2);
    // Splice the remaining members after the tiles (drop the opening brace of their object).
    out << tail.substr(2) << "\n";
    return out.str();
}

// The per-level numbers of the tuning table.
struct Tuning {
    std::map<int, int> limits;
    std::map<int, int> goals;
    std::map<int, int> colors;
    std::map<int, Stars> stars;
};

// Reads the table `member` ({"level": number}) of the tuning file; absent: empty.
std::map<int, int> ReadTable(const nlohmann::json& tuning, const std::string& member) {
    std::map<int, int> table;
    if (!tuning.contains(member))
        return table;
    for (const auto& [level, value] : tuning.at(member).items()) {
        const int number = value.get<int>();
        if (number < 1)
            throw std::runtime_error(member + "." + level + ": must be positive, is " +
                                     std::to_string(number));
        table[std::stoi(level)] = number;
    }
    return table;
}

// Reads the star table ({"level": [score1, score2, score3]}, rising); absent: empty.
std::map<int, Stars> ReadStars(const nlohmann::json& tuning) {
    std::map<int, Stars> table;
    if (!tuning.contains("stars"))
        return table;
    for (const auto& [level, value] : tuning.at("stars").items()) {
        const auto marks = value.get<std::vector<int>>();
        if (marks.size() != 3 || marks[0] < 1 || marks[0] >= marks[1] || marks[1] >= marks[2])
            throw std::runtime_error("stars." + level + ": must be three rising positive scores");
        table[std::stoi(level)] = {marks[0], marks[1], marks[2]};
    }
    return table;
}

Tuning ReadTuning(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read the file");
    const auto tuning = nlohmann::json::parse(in);
    Tuning t{ReadTable(tuning, "limits"), ReadTable(tuning, "goals"), ReadTable(tuning, "colors"),
             ReadStars(tuning)};
    for (const auto& [level, colors] : t.colors)
        if (colors < 2 || colors > 6)
            throw std::runtime_error("colors." + std::to_string(level) + ": must be 2 to 6, is " +
                                     std::to_string(colors));
    return t;
}

int Lookup(const std::map<int, int>& table, int level, int otherwise) {
    const auto it = table.find(level);
    return it != table.end() ? it->second : otherwise;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: GenerateLevels LEVELS_DIR [TUNING_JSON]\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    Tuning tuned;
    try {
        if (argc == 3)
            tuned = ReadTuning(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "GenerateLevels: %s: %s\n", argv[2], e.what());
        return 1;
    }
    for (int n = kFirst; n <= kLast; ++n) {
        const Draft d = Generate(n, Lookup(tuned.goals, n, 100), Lookup(tuned.colors, n, 0));
        const int limit = Lookup(tuned.limits, n, d.limit);
        const std::string path = dir + "/" + std::to_string(n) + ".json";
        std::ofstream out(path);
        const auto stars = tuned.stars.find(n);
        out << Write(d, limit,
                     stars != tuned.stars.end() ? stars->second : EstimateStars(d, limit));
        if (!out) {
            std::fprintf(stderr, "GenerateLevels: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
