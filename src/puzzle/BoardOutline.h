#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/SpriteMask.h"

namespace puzzle {

// The board's cells as a few rectangles, for the mask that keeps tiles inside the board: the
// runs of cells down each column, neighbouring columns with the same run joined. A run reaches
// half a step beyond its cells (to the middle of the gap to the next cell); below the run and at
// the board's left and right sides it reaches `margin` further (the frame drawn round the
// cells), but never above its top cell, where new tiles come in.
class BoardOutline {
  public:
    // `isCell[x + y × width]` tells board cells (row 0 at the top) from holes; `centres` holds
    // each cell's centre, `step` the distance between neighbouring centres.
    static std::vector<engine::Area> Areas(int width, int height, const std::vector<bool>& isCell,
                                           const std::vector<engine::Vec2>& centres,
                                           engine::Vec2 step, float margin);
};

}  // namespace puzzle
