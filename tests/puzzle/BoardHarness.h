#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/App.h"
#include "puzzle/GameScene.h"
#include "puzzle/level/TempResources.h"

// A level for a test, written as rows of cell tokens separated by spaces: "1"…"6" colour
// blocks, "R" random, "E" Empty, "B" Ball, "S" Stone, "C" Collectable, "H"/"V" bombs, "D"
// dynamite, "X" colour bomb; a trailing "*" puts ice on the cell.
struct TestLevel {
    std::vector<std::string> rows;
    std::string limitType = "Moves";
    int limit = 20;
    int penalty = 0;
    nlohmann::json goals = nlohmann::json::array(
        {{{"$type", "Brickfall.Game.Common.ReachScoreGoal"}, {"score", 100000}}});
    std::vector<int> colors = {1, 2, 3};
    int score1 = 100, score2 = 200, score3 = 300;
    bool awardBoosters = false;
    std::string awardedBoosterType = "HorizontalBomb";
    int collectableChance = 0;
    bool boostersAvailable = true;

    // A goal to collect `amount` tiles of `type` ("Block1", "Collectable" …).
    static nlohmann::json CollectGoal(const std::string& type, int amount);
};

// A game scene on a level of its own, headless on virtual time with a seeded generator; the
// configuration scores every tile 10, ice 20, balls 20 and stones 30.
class BoardHarness {
  public:
    explicit BoardHarness(uint64_t seed = 1);
    ~BoardHarness();

    // Writes the level as "Levels/<id>" and loads the game scene on it (one frame runs).
    puzzle::GameScene& Load(const TestLevel& layout, int id = 1);
    // Loads and waits for the goals popup to close, so that the level runs.
    puzzle::GameScene& Start(const TestLevel& layout, int id = 1);
    // The pointer goes down on cell (x, y); one frame runs.
    void Tap(int x, int y);
    // The pointer goes down at a screen point (pixels, origin top left); one frame runs.
    void TapScreen(engine::Vec2 screen);
    // Presses the named button of the top popup and lets its click through (a failed test
    // when there is no such popup or button).
    void PressPopupButton(const std::string& name);
    // Runs frames for that much game time.
    void Run(double seconds) { app_->RunFor(seconds); }
    // The name of what cell (x, y) holds ("Block1", "HorizontalBomb" …), or "" when empty.
    std::string Cell(int x, int y) const;
    // Every cell's name, row by row from the top, one string per row.
    std::vector<std::string> Rows() const;
    // The recorded sounds / events since the last call.
    std::vector<std::string> Sounds();
    std::vector<nlohmann::ordered_json> Events();

    puzzle::GameScene& Scene() const { return *puzzle::GameScene::instance; }
    engine::App& App() { return *app_; }
    const TempResources& Resources() const { return resources_; }

    static std::string LevelJson(const TestLevel& layout, int id);
    static const char* kConfiguration;

  private:
    TempResources resources_;
    std::unique_ptr<engine::App> app_;
    std::vector<nlohmann::ordered_json> pending_;
};
