/*
 * Checks levels without playing them and returns each problem as a line of text; an empty list
 * means none was found. CheckFolder drives the whole run: it checks the configuration, collects
 * the level numbers from the file names, then has CheckResource load each level and pass it to
 * Check. Check compares the goals with a count of the starting tiles, then tests the score
 * thresholds, the limit and the first board. Load errors become lines too, so one broken level
 * does not stop the others from being checked.
 */
#include "levels/LevelChecker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/Resources.h"
#include "puzzle/level/BlockTile.h"
#include "puzzle/level/BoosterTile.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/LoadError.h"
#include "puzzle/level/ReachScoreGoal.h"

using namespace puzzle;

namespace levels {

namespace {

// What the board holds as the level starts.
struct BoardCounts {
    // Keyed by the type written in the level, so a RandomBlock tile counts under RandomBlock and
    // never toward the colour it may become.
    std::map<BlockType, int> blocks;
    int iced = 0;
    int boosters = 0;

    int Placed(BlockType type) const {
        auto it = blocks.find(type);
        return it == blocks.end() ? 0 : it->second;
    }
};

BoardCounts Count(const Level& level) {
    BoardCounts counts;
    for (const auto& tile : level.tiles) {
        // Ice is counted apart from what the tile holds: an iced stone raises both iced and the
        // count of stones.
        if (tile->blockerType == BlockerType::Ice)
            ++counts.iced;
        if (const auto* block = dynamic_cast<const BlockTile*>(tile.get()))
            ++counts.blocks[block->type];
        else if (dynamic_cast<const BoosterTile*>(tile.get()))
            ++counts.boosters;
    }
    return counts;
}

// Relies on the order of the enum: the colour types must come first, with Block6 as the last of
// them.
bool IsColor(BlockType type) {
    return static_cast<int>(type) <= static_cast<int>(BlockType::Block6);
}

// Compares through ToBlockType, because availableColors uses its own enum, whose values need not
// match BlockType.
bool InPlay(const Level& level, BlockType type) {
    return std::any_of(level.availableColors.begin(), level.availableColors.end(),
                       [type](ColorBlockType c) { return ToBlockType(c) == type; });
}

// The colour a cell can take at the start: a fixed colour, any colour in play (nullopt with
// `random` set), or nothing that matches.
struct CellColor {
    bool matches = false;
    bool random = false;
    BlockType type = BlockType::Empty;
    bool iced = false;
};

// Tiles that are not block tiles keep the defaults and so match nothing; obstacles keep their type
// but have matches unset.
CellColor ColorOf(const LevelTile& tile) {
    CellColor c;
    c.iced = tile.blockerType == BlockerType::Ice;
    if (const auto* block = dynamic_cast<const BlockTile*>(&tile)) {
        c.type = block->type;
        c.random = block->type == BlockType::RandomBlock;
        c.matches = c.random || IsColor(block->type);
    }
    return c;
}

// Tells whether two neighbours could start as one tappable group. Two iced cells fail because a
// tap needs a free one. A random cell can equal a fixed colour only if that colour is in play:
// next to a Block1, it pairs only when availableColors includes that colour.
bool CanPair(const Level& level, const CellColor& a, const CellColor& b) {
    if (!a.matches || !b.matches || (a.iced && b.iced))
        return false;
    if (a.random && b.random)
        return true;
    if (a.random)
        return InPlay(level, b.type);
    if (b.random)
        return InPlay(level, a.type);
    return a.type == b.type;
}

// Whether a tap can do anything on the first board: a booster free of ice, or two
// neighbouring cells that can hold the same colour with at least one free of ice.
bool HasStartingGroup(const Level& level) {
    const int w = level.width;
    const int h = level.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The level must hold width * height tiles in row order, none of them null; nothing
            // here checks the index.
            const LevelTile& tile = *level.tiles[static_cast<size_t>(x + y * w)];
            if (dynamic_cast<const BoosterTile*>(&tile) && tile.blockerType != BlockerType::Ice)
                return true;
            const CellColor here = ColorOf(tile);
            // Looking only right and down is enough: each neighbouring pair is met once, from its
            // left or upper cell. The bounds test must come first, as it guards the index.
            if (x + 1 < w &&
                CanPair(level, here, ColorOf(*level.tiles[static_cast<size_t>(x + 1 + y * w)])))
                return true;
            if (y + 1 < h &&
                CanPair(level, here, ColorOf(*level.tiles[static_cast<size_t>(x + (y + 1) * w)])))
                return true;
        }
    return false;
}

std::string Name(BlockType type) {
    return std::string(EnumName(type));
}

// Reports a goal only when the board cannot supply it. What counts as supply depends on the type:
// placed tiles alone, or placed tiles plus those that can still appear during play.
void CheckBlockGoal(const Level& level, const BoardCounts& counts, const CollectBlockGoal& goal,
                    const std::string& at, std::vector<std::string>& out) {
    const int placed = counts.Placed(goal.blockType);
    const std::string need = std::to_string(goal.amount);
    switch (goal.blockType) {
        case BlockType::RandomBlock:
        case BlockType::Empty:
            out.push_back(at + ".blockType: " + Name(goal.blockType) + " can never be collected");
            return;
        case BlockType::Ball:
        case BlockType::Stone:
            if (placed < goal.amount)
                out.push_back(at + ".amount: needs " + need + " " + Name(goal.blockType) +
                              " but the board places " + std::to_string(placed) +
                              " and none is ever spawned");
            return;
        // A shortage matters only when no more can appear. With 3 needed and 1 placed, any
        // positive collectableChance passes and a chance of 0 is reported.
        case BlockType::Collectable:
            if (placed < goal.amount && level.collectableChance <= 0)
                out.push_back(at + ".amount: needs " + need + " Collectable but the board places " +
                              std::to_string(placed) + " and collectableChance is 0");
            return;
        // A colour in play passes for any amount. One that is not in play must be covered by fixed
        // tiles: 10 needed with 4 placed is reported, with 10 placed it is not.
        default:
            if (!InPlay(level, goal.blockType) && placed < goal.amount)
                out.push_back(at + ".blockType: " + Name(goal.blockType) +
                              " is not in availableColors and the board places " +
                              std::to_string(placed) + " of the " + need + " needed");
    }
}

// Gives the number for names such as "12.json" and nullopt for anything else. The limit of six
// digits keeps stoi within the range of int, and the digit test keeps it from throwing.
std::optional<int> LevelNumber(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    if (file.extension() != ".json" || stem.empty() || stem.size() > 6 ||
        !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(stem);
}

}  // namespace

std::vector<std::string> LevelChecker::Check(const Level& level, const std::string& path) {
    std::vector<std::string> out;
    // Lines are gathered here without the path, which the loop at the end puts in front of each.
    std::vector<std::string> problems;
    const BoardCounts counts = Count(level);
    for (size_t i = 0; i < level.goals.size(); ++i) {
        const std::string at = "goals[" + std::to_string(i) + "]";
        const Goal* goal = level.goals[i].get();
        if (const auto* blocks = dynamic_cast<const CollectBlockGoal*>(goal)) {
            CheckBlockGoal(level, counts, *blocks, at, problems);
        } else if (const auto* blockers = dynamic_cast<const CollectBlockerGoal*>(goal)) {
            // The type is tested before the amount, because the count of iced tiles says nothing
            // about other blockers.
            if (blockers->blockerType != BlockerType::Ice)
                problems.push_back(at + ".blockerType: only Ice can be collected");
            else if (blockers->amount > counts.iced)
                problems.push_back(at + ".amount: needs " + std::to_string(blockers->amount) +
                                   " Ice but the board has " + std::to_string(counts.iced));
        } else if (const auto* score = dynamic_cast<const ReachScoreGoal*>(goal)) {
            if (score->score <= 0)
                problems.push_back(at + ".score: must be positive");
        }
    }
    if (level.goals.empty())
        problems.push_back("goals: a level needs at least one goal");
    if (level.score1 <= 0)
        problems.push_back("score1: must be positive, is " + std::to_string(level.score1));
    // Thresholds must rise strictly, so 100 and 100 is reported. Each is compared only with the
    // one before it: 100, 50, 80 gives a line for score2 but none for score3.
    if (level.score2 <= level.score1)
        problems.push_back("score2: " + std::to_string(level.score2) + " does not exceed score1 " +
                           std::to_string(level.score1));
    if (level.score3 <= level.score2)
        problems.push_back("score3: " + std::to_string(level.score3) + " does not exceed score2 " +
                           std::to_string(level.score2));
    if (level.limit <= 0)
        problems.push_back("limit: must be positive, is " + std::to_string(level.limit));
    if (!HasStartingGroup(level))
        problems.push_back("tiles: the board has no group to tap at the start");
    for (auto& p : problems)
        out.push_back(path + ": " + p);
    return out;
}

// A level that fails to load yields just the text of its load error, as there is nothing to run
// the other checks on. Exceptions other than LoadError pass through to the caller.
std::vector<std::string> LevelChecker::CheckResource(int number) {
    const std::string path = "Levels/" + std::to_string(number);
    try {
        const Level level = FileUtils::LoadJsonFile<Level>(path);
        std::vector<std::string> out = Check(level, path);
        // Compared here rather than in Check, which is given a path but not the number the file
        // stands for.
        if (level.id != number)
            out.push_back(path + ": id: is " + std::to_string(level.id) + " in the file of level " +
                          std::to_string(number));
        return out;
    } catch (const LoadError& e) {
        return {e.what()};
    }
}

std::vector<std::string> LevelChecker::CheckConfiguration() {
    constexpr const char* kPath = "game_configuration";
    // A folder of levels alone (a designer's) has none to check.
    if (!FileUtils::FileExists(kPath))
        return {};
    try {
        // The loaded value is dropped on purpose: loading is itself the check, and a failure
        // arrives as a LoadError.
        FileUtils::LoadJsonFile<GameConfiguration>(kPath);
        return {};
    } catch (const LoadError& e) {
        return {e.what()};
    }
}

std::vector<std::string> LevelChecker::CheckFolder() {
    const auto folder = std::filesystem::path(engine::Resources::Root()) / "Levels";
    // With an error code the filesystem calls below report failure through it instead of throwing,
    // so a missing folder ends in the message below.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return {folder.string() + ": no Levels folder here"};
    std::vector<std::string> out = CheckConfiguration();
    std::vector<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // A stray name is reported and left out of the numbers, so it neither fills a gap nor gets
        // loaded.
        if (auto n = LevelNumber(entry.path()))
            numbers.push_back(*n);
        else
            out.push_back("Levels/" + entry.path().filename().string() +
                          ": not a level file (names are N.json)");
    }
    // Directory iteration has no set order, while the search for gaps below needs rising numbers.
    std::sort(numbers.begin(), numbers.end());
    if (numbers.empty())
        out.push_back("Levels: holds no level");
    // Progress moves from level n to n + 1, so the numbers must run 1, 2, 3, … without gaps.
    int expected = 1;
    for (int n : numbers) {
        // With files 1, 2 and 5, expected is 3 on reaching 5, so levels 3 and 4 are reported as
        // missing and expected moves on to 6.
        for (; expected < n; ++expected)
            out.push_back("Levels/" + std::to_string(expected) +
                          ": missing (levels run from 1 without gaps)");
        expected = n + 1;
        auto problems = CheckResource(n);
        out.insert(out.end(), problems.begin(), problems.end());
    }
    return out;
}

}  // namespace levels
