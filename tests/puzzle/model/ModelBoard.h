#pragma once
#include <deque>
#include <string>
#include <vector>

#include "puzzle/level/GameConfiguration.h"
#include "puzzle/level/GameState.h"
#include "puzzle/level/Level.h"
#include "puzzle/model/BoardModel.h"
#include "puzzle/model/RandomSource.h"

// Draws given in advance (each taken modulo the range), then 0; records every range asked.
class ScriptedRandom : public puzzle::RandomSource {
  public:
    std::deque<int> next;
    std::vector<int> ranges;
    int Range(int minInclusive, int maxExclusive) override;
};

// A board model on a level written as rows of tokens, as the scene tests write them: "1"…"6"
// colours, "R" random, "E" Empty, "B" ball, "S" stone, "C" collectable, "H"/"V" bombs, "D"
// dynamite, "X" colour bomb, "*" after a token for ice. Scores: tiles 10, balls 20, stones 30,
// ice 20, colour bombs 50.
class ModelBoard {
  public:
    explicit ModelBoard(const std::vector<std::string>& rows, std::vector<int> colors = {1, 2, 3});

    // The board as rows of the same tokens; an empty cell is ".".
    std::vector<std::string> Rows() const;
    int Cell(int x, int y) const { return x + y * model.Width(); }
    // Events of one type.
    static int Count(const puzzle::BoardModel::Events& events, puzzle::BoardEvent::Type type);

    puzzle::Level level;
    puzzle::GameConfiguration config;
    puzzle::GameState state;
    ScriptedRandom random;
    puzzle::BoardModel model{random};
};
