/*
 * Turns a board model into a list of moves, each pointing at a run of cells in one shared array.
 * Read copies the colours into a plain array, then flood-fills from each colour cell not yet
 * reached and appends the group to members_. Booster cells go into the same array as runs of one.
 * Move::first indexes that array, so moves from one Read must not be used with Members after the
 * next.
 */
#include "levels/BoardView.h"

#include <algorithm>

namespace levels {

void BoardView::Read(const puzzle::BoardModel& model) {
    model_ = &model;
    width = model.Width();
    height = model.Height();
    const int cells = model.Cells();
    const auto n = static_cast<size_t>(cells);
    moves.clear();
    if (colour_.size() != n) {
        members_.assign(n, 0);
        colour_.assign(n, -1);
        stack_.assign(n, 0);
        seen_.assign(n, 0);
        moves.reserve(n);
        round_ = 0;
    }
    // Raising the round makes all old stamps stale without clearing the array. When it wraps to 0
    // old stamps could match again, so they are wiped and counting restarts at 1.
    if (++round_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        round_ = 1;
    }
    // Plain arrays from here: the walk below is the hot loop of a simulation.
    int* colour = colour_.data();
    for (int c = 0; c < cells; ++c) {
        const puzzle::BoardTile& tile = model.At(c);
        colour[c] = tile.IsColor() ? static_cast<int>(tile.block) : -1;
    }
    int* members = members_.data();
    int* stack = stack_.data();
    uint32_t* seen = seen_.data();
    const uint32_t round = round_;
    int count = 0;
    for (int start = 0; start < cells; ++start) {
        const int own = colour[start];
        if (own < 0) {
            const puzzle::BoardTile& tile = model.At(start);
            if (tile.IsBooster() && !model.Iced(start)) {
                members[count] = start;
                moves.push_back({start, true, tile.booster, count++, 1});
            }
            continue;
        }
        if (seen[start] == round)
            continue;
        // A depth-first walk; neighbours are taken up, down, left, right.
        const int first = count;
        int tapCell = -1;
        int top = 0;
        stack[top++] = start;
        seen[start] = round;
        while (top > 0) {
            const int c = stack[--top];
            members[count++] = c;
            if (tapCell < 0 && !model.Iced(c))
                tapCell = c;
            const int x = c % width;
            // The x tests stop a step from wrapping to another row: at width 8, cell 8 has x = 0
            // and no left neighbour, not cell 7.
            const int next[4] = {c >= width ? c - width : -1, c + width < cells ? c + width : -1,
                                 x > 0 ? c - 1 : -1, x + 1 < width ? c + 1 : -1};
            for (const int m : next)
                if (m >= 0 && seen[m] != round && colour[m] == own) {
                    // Stamped on push, not on pop, so a cell enters the stack once and the stack
                    // never outgrows the board.
                    seen[m] = round;
                    stack[top++] = m;
                }
        }
        // A rejected group gives its slots back to the next one.
        if (count - first >= 2 && tapCell >= 0)
            moves.push_back(
                {tapCell, false, puzzle::BoosterType::HorizontalBomb, first, count - first});
        else
            count = first;
    }
}

}  // namespace levels
