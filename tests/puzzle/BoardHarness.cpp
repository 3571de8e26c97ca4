/*
 * Runs a real game scene on a level written by the test. The constructor registers the content and
 * services, writes the configuration, creates the app and routes log lines into the event log;
 * Load then writes the level as JSON and switches to the game scene, and Start also runs it past
 * its opening. Tests act through Tap, TapScreen and PressPopupButton, and read the outcome with
 * Cell, Rows, Events and Sounds. Recording, the animator's listener and the log sink are
 * process-wide, so the destructor takes them back. Scene() needs a loaded scene, so call Load or
 * Start first.
 */
#include "BoardHarness.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/AppSetup.h"
#include "app/DriverSetup.h"
#include "app/InstallServices.h"
#include "app/ScriptedPointer.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/Booster.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"
#include "ui/AnimatedButton.h"

using app::GameParts;
using app::InstallServices;
using app::RecordTileTriggers;
using app::RegisterGameContent;
using app::ScriptedPointer;
using nlohmann::json;
using shell::SoundManager;
using shell::TapstackManager;
using ui::AnimatedButton;

// Gives a single goal object, while TestLevel::goals is an array, so wrap it in json::array when
// assigning it.
json TestLevel::CollectGoal(const std::string& type, int amount) {
    return {{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
            {"blockType", type},
            {"amount", amount}};
}

const char* BoardHarness::kConfiguration = R"({
  "maxLives": 5, "timeToNextLife": 1200, "livesRefillCost": 100, "initialCoins": 300,
  "numExtraMoves": 5, "extraMovesCost": 100, "numExtraTime": 15, "extraTimeCost": 80,
  "defaultTileScore": 10,
  "tileScoreOverrides": [
    {"$type": "Brickfall.Game.Common.BlockScore", "score": 20, "type": "Ball"},
    {"$type": "Brickfall.Game.Common.BlockScore", "score": 30, "type": "Stone"},
    {"$type": "Brickfall.Game.Common.BlockerScore", "score": 20, "type": "Ice"}
  ],
  "defaultZoomLevel": 1.2, "defaultCanvasScalingMatch": 0.25
})";

namespace {

// Turns one token into the level format's tile: "3*" loses its star and becomes a BlockTile of
// type Block3 with blocker Ice, "H" a BoosterTile of type HorizontalBomb with blocker None.
json Tile(const std::string& token) {
    std::string t = token;
    const bool ice = !t.empty() && t.back() == '*';
    if (ice)
        t.pop_back();
    static const std::map<std::string, std::pair<bool, std::string>> kinds = {
        {"1", {false, "Block1"}},      {"2", {false, "Block2"}},
        {"3", {false, "Block3"}},      {"4", {false, "Block4"}},
        {"5", {false, "Block5"}},      {"6", {false, "Block6"}},
        {"R", {false, "RandomBlock"}}, {"E", {false, "Empty"}},
        {"B", {false, "Ball"}},        {"S", {false, "Stone"}},
        {"C", {false, "Collectable"}}, {"H", {true, "HorizontalBomb"}},
        {"V", {true, "VerticalBomb"}}, {"D", {true, "Dynamite"}},
        {"X", {true, "ColorBomb"}}};
    // An unknown token throws std::out_of_range, so a typing error in a layout stops the test
    // instead of making an odd tile.
    const auto& [booster, type] = kinds.at(t);
    return {{"$type",
             booster ? "Brickfall.Game.Common.BoosterTile" : "Brickfall.Game.Common.BlockTile"},
            {"blockerType", ice ? "Ice" : "None"},
            {"type", type}};
}

}  // namespace

// Flattens the rows from the top into one tile list, so cell (x, y) lands at x + y * width. The
// width is the last row's token count, which is why the rows must be equally long: three rows of
// five tokens give width 5, height 3 and 15 tiles.
std::string BoardHarness::LevelJson(const TestLevel& layout, int id) {
    json tiles = json::array();
    int width = 0;
    for (const auto& row : layout.rows) {
        std::istringstream words(row);
        int count = 0;
        for (std::string token; words >> token; ++count)
            tiles.push_back(Tile(token));
        width = count;
    }
    json colors = json::array();
    // Colours have their own names in the level format: 1 becomes "ColorBlock1" here, but "Block1"
    // as a tile.
    for (int c : layout.colors)
        colors.push_back("ColorBlock" + std::to_string(c));
    // One flag switches the four boosters together.
    const bool b = layout.boostersAvailable;
    json level = {
        {"id", id},
        {"width", width},
        {"height", layout.rows.size()},
        {"tiles", tiles},
        {"limitType", layout.limitType},
        {"limit", layout.limit},
        {"penalty", layout.penalty},
        {"goals", layout.goals},
        {"availableColors", colors},
        {"score1", layout.score1},
        {"score2", layout.score2},
        {"score3", layout.score3},
        {"awardBoostersWithRemainingMoves", layout.awardBoosters},
        {"awardedBoosterType", layout.awardedBoosterType},
        {"collectableChance", layout.collectableChance},
        {"availableBoosters",
         {{"HorizontalBomb", b}, {"VerticalBomb", b}, {"Dynamite", b}, {"ColorBomb", b}}}};
    return level.dump();
}

// The content, the services and the configuration are put in place before the app is created. The
// same seed gives the app's generator the same start, which keeps a test's random blocks
// repeatable.
BoardHarness::BoardHarness(uint64_t seed) {
    RegisterGameContent();
    InstallServices(GameParts::Board);
    resources_.Write("game_configuration", kConfiguration);
    engine::AppOptions options;
    options.seeded = true;
    options.seed = seed;
    options.resources = engine::Resources::Root();
    app_ = std::make_unique<engine::App>(options);
    engine::EventLog::SetRecording(true);
    // Throws away what the log already held, so the first Events() call starts with this harness.
    engine::EventLog::Take();
    engine::Animator::SetListener(RecordTileTriggers);
    // Log lines become events of the form {"log": line}, in order among the others, so a test can
    // check them through Events().
    engine::Log::SetSink([](engine::Log::Level, const std::string& line) {
        engine::EventLog::Record({{"log", line}});
    });
}

BoardHarness::~BoardHarness() {
    // The app goes first, while the listener, the sink and the temporary resources still exist for
    // whatever its shutdown does.
    app_.reset();
    engine::Animator::SetListener(nullptr);
    engine::Log::SetSink(nullptr);
    engine::EventLog::SetRecording(false);
}

puzzle::GameScene& BoardHarness::Load(const TestLevel& layout, int id) {
    resources_.Write("Levels/" + std::to_string(id), LevelJson(layout, id));
    engine::Prefs::SetInt("sound_enabled", 1);
    // Both managers are created only when there is no instance yet, so a second Load on the same
    // harness goes on with the existing ones.
    if (!SoundManager::instance)
        engine::Templates::Instantiate("SoundManager", nullptr);
    if (!TapstackManager::instance)
        engine::Templates::Instantiate("TapstackManager", nullptr)
            ->GetComponent<TapstackManager>()
            ->started = true;
    // Must name the level file written above and be set before the scene loads.
    TapstackManager::instance->lastSelectedLevel = id;
    engine::World::Get().LoadSceneNow("GameScene");
    app_->Step();
    return Scene();
}

puzzle::GameScene& BoardHarness::Start(const TestLevel& layout, int id) {
    Load(layout, id);
    app_->RunFor(2.5);
    return Scene();
}

void BoardHarness::Tap(int x, int y) {
    puzzle::GameScene& s = Scene();
    // The same row-by-row index as in LevelJson: on a board five wide, cell (4, 2) is entry 14.
    // There is no range check, so x and y must lie on the board.
    const engine::Vec2 at = s.tilePositions[static_cast<size_t>(x + y * s.level.width)];
    // Tile positions are in world units while the pointer works in screen points, so the camera
    // converts between them.
    const engine::Vec2 screen = s.mainCamera->WorldToScreen({at.x, at.y, 0});
    ScriptedPointer::TapFrame(*app_, screen);
}

void BoardHarness::TapScreen(engine::Vec2 screen) {
    ScriptedPointer::TapFrame(*app_, screen);
}

// Looks only in the topmost popup. A failed assertion returns from here without running any
// frames, and the test itself goes on unless it checks for the failure.
void BoardHarness::PressPopupButton(const std::string& name) {
    engine::GameObject* popup = Scene().TopPopup();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* obj = popup->Find(name);
    ASSERT_NE(obj, nullptr) << name;
    // Click() must also report success; a button that is found but refuses the click fails the
    // test.
    ASSERT_TRUE(obj->GetComponent<AnimatedButton>()->Click());
    Run(0.15);
}

// Names only the block or booster, so ice on the cell does not show in the result. A tile object
// that is neither gives "?", which keeps it apart from an empty cell.
std::string BoardHarness::Cell(int x, int y) const {
    const engine::GameObject* obj = Scene().TileAt(x, y);
    if (!obj)
        return "";
    if (const auto* block = obj->GetComponent<puzzle::Block>())
        return std::string(puzzle::EnumName(block->type));
    if (const auto* booster = obj->GetComponent<puzzle::Booster>())
        return std::string(puzzle::EnumName(booster->type));
    return "?";
}

std::vector<std::string> BoardHarness::Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < Scene().level.height; ++y) {
        std::string row;
        for (int x = 0; x < Scene().level.width; ++x)
            row += (x ? " " : "") + (Cell(x, y).empty() ? std::string("-") : Cell(x, y));
        rows.push_back(row);
    }
    return rows;
}

// Hands over the events and forgets them: a second call returns only what was recorded in between.
std::vector<nlohmann::ordered_json> BoardHarness::Events() {
    for (auto& e : engine::EventLog::Take())
        pending_.push_back(std::move(e));
    return std::exchange(pending_, {});
}

std::vector<std::string> BoardHarness::Sounds() {
    std::vector<std::string> sounds;
    // Built on Events(), so the events without a sound are used up too. A test that needs both
    // should call Events() once and pick the sounds out itself.
    for (const auto& e : Events())
        if (e.contains("sound"))
            sounds.push_back(e["sound"]);
    return sounds;
}
