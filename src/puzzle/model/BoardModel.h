#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/level/BoosterType.h"
#include "puzzle/model/BoardEvent.h"
#include "puzzle/model/BoardTile.h"
#include "puzzle/model/ScoreTable.h"

namespace puzzle {

class GameConfiguration;
class GameState;
class Level;
class RandomSource;

// The board's rules in plain data: the tile and the ice of each cell (index x + y × width,
// row 0 at the top), groups, destruction of groups, ice and stones, boosters and their chains,
// gravity and refill, collectables, and the goal counts and score of a GameState. Every
// operation returns the events of what it did, in order; nothing here draws or waits.
class BoardModel {
  public:
    using Events = std::vector<BoardEvent>;

    // Where a hint search ended.
    enum class Hint { Found, Stuck, NothingOnBoard };

    explicit BoardModel(RandomSource& random) : random_(random) {}

    // Builds the board of `level` (random blocks drawn from its colours, row by row) and resets
    // `state`. The three must outlive the model's use. False when a random block cannot be
    // drawn because the level lists no colours.
    bool Reset(const Level& level, const GameConfiguration& config, GameState& state);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Cells() const { return static_cast<int>(tiles_.size()); }
    const BoardTile& At(int cell) const { return tiles_[static_cast<size_t>(cell)]; }
    bool Iced(int cell) const { return ice_[static_cast<size_t>(cell)] != 0; }
    bool Inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    const Level& GetLevel() const { return *level_; }
    const GameState& State() const { return *state_; }
    // Collectables put on the board so far, and the number the goals need.
    int generatedCollectables = 0;
    int neededCollectables = 0;

    // The group of the block in `cell`: its edge-connected blocks of the same type in
    // depth-first order from `cell`, or nothing when no neighbour shares its type.
    void GetMatches(int cell, std::vector<int>& group) const;
    // A tap on the block in `cell`: its group, the ice under it and the stones and balls next
    // to it are destroyed and scored, and a large group leaves a booster. A block without a
    // group gives NoMatch and changes nothing.
    const Events& DestroyBlock(int cell);
    // A tap on the booster in `cell`: it goes off with the boosters its pattern reaches (only
    // itself when `chain` is false) and everything hit is destroyed and scored.
    const Events& DestroyBooster(int cell, bool chain);
    // The booster that a group of `size` leaves in `cell`, if any (the configuration's
    // thresholds; among the largest reached one is drawn).
    void CreateBooster(int size, int cell);
    // A booster of `type` replaces whatever stands in `cell` (booster mode): no score.
    const Events& PlaceBooster(BoosterType type, int cell);
    // The end-of-level award: a booster of `type` on a cell drawn among the empty and colour
    // cells. No events when there is no such cell.
    const Events& AwardBooster(BoosterType type);
    // Tiles fall into the empty cells below them (past Empty placeholders, never past a
    // stone) and new blocks drop into the empty cells above the first stone of each column.
    const Events& ApplyGravity();
    // Each column's lowest tile that is a collectable (only empty cells and placeholders below
    // it) is collected and scored.
    const Events& CheckForCollectables();
    // Every colour block is replaced by a new block (the reshuffle of a stuck board).
    const Events& RegenerateLevel();
    // The idle hint: up to 99 drawn cells are tried for a colour group with a member free of
    // ice; `group` is that group when Found.
    Hint FindHint(std::vector<int>& group);
    // Every goal of the level is complete (tested in goal order).
    bool AllGoalsComplete() const;
    // The first cell in index order that holds a booster, or -1.
    int FirstBooster() const;

  private:
    BoardTile& Tile(int cell) { return tiles_[static_cast<size_t>(cell)]; }
    // The cell next to `cell` in direction d (0 up, 1 down, 2 left, 3 right), or -1 off the
    // board.
    int Neighbour(int cell, int d) const;
    BoardTile NewBlock();
    int DestroyTile(int cell, bool sound);
    int DestroyIce(int cell);
    int DestroyConnectedStones(int cell);
    void Visit(int cell, BlockType type, std::vector<int>& group) const;
    void GoOff(int cell, bool chain);
    // Appends the cells the booster in `cell` hits to hits_.
    void Resolve(int cell, BoosterCombo& combo);
    void AddTile(int x, int y);
    void AddRow(int y);
    void AddColumn(int x);
    BoosterCombo BombCombo(int cell, BoosterType own) const;
    bool NextTo(int cell, BoosterType type) const;
    // Appends an event; the caller may fill in its other members.
    BoardEvent& Emit(BoardEvent::Type type, int cell, BoardTile tile = {}, int score = 0);
    void Score(int cell, int total);

    RandomSource& random_;
    const Level* level_ = nullptr;
    const GameConfiguration* config_ = nullptr;
    ScoreTable scores_;
    GameState* state_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<BoardTile> tiles_;
    std::vector<uint8_t> ice_;
    Events events_;
    // Scratch of the operations, kept to spare allocations.
    mutable std::vector<uint32_t> mark_;
    mutable uint32_t markRound_ = 0;
    std::vector<int> group_;
    std::vector<int> blasted_;
    std::vector<uint8_t> blastedFlag_;
    std::vector<uint8_t> usedFlag_;
    // The hit lists of a chain's boosters, one after the other down the chain being resolved.
    std::vector<int> hits_;
    std::vector<int> falling_;
};

}  // namespace puzzle
