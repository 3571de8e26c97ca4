#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "puzzle/GameScene.h"

// A game scene on a generated level for the benchmarks: rows of level tile types ("Block1",
// "RandomBlock", "Dynamite" …), moves limit 1000, headless and seeded.
class BenchBoard {
  public:
    // `goals` is the level's goal list as JSON (default: one score goal out of reach).
    explicit BenchBoard(const std::vector<std::vector<std::string>>& rows, uint64_t seed = 1,
                        const std::string& goals = "");
    ~BenchBoard();
    puzzle::GameScene& Scene() const { return *puzzle::GameScene::instance; }
    engine::App& App() { return *app_; }
    // A cell whose block belongs to a group, or -1. A stuck board is reshuffled first, as the
    // idle hint does.
    int CellOfAGroup();
    // One frame with the pointer down on cell (x, y).
    void Tap(int x, int y);
    // A tap on cell (x, y), then the frames until the board has settled and refilled.
    void TapAndSettle(int x, int y);
    // One whole move on the first cell of a group; false when no group is left.
    bool PlayAMove();

  private:
    std::filesystem::path dir_;
    std::string previousRoot_;
    std::unique_ptr<engine::App> app_;
};
