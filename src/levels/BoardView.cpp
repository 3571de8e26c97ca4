/*
 * Copies a board model into flat arrays of kind, block type and ice, indexed by x + y * width, and
 * derives the possible taps from them. The constructor must fill the arrays before it calls
 * FindMoves, which reads them to gather groups. The copy does not follow the model, so a changed
 * board needs a new view.
 */
#include "levels/BoardView.h"

#include "puzzle/model/BoardModel.h"

namespace levels {

BoardView::BoardView(const puzzle::BoardModel& model)
    : width(model.Width()), height(model.Height()) {
    const auto cells = static_cast<size_t>(model.Cells());
    kinds.assign(cells, Kind::None);
    types.assign(cells, puzzle::BlockType::Empty);
    iced.assign(cells, false);
    // The fill value is never read as a real booster: FindMoves looks up only cells of
    // Kind::Booster, which the loop below sets.
    std::vector<puzzle::BoosterType> boosters(cells, puzzle::BoosterType::HorizontalBomb);
    for (size_t i = 0; i < cells; ++i) {
        const puzzle::BoardTile& tile = model.At(static_cast<int>(i));
        iced[i] = model.Iced(static_cast<int>(i));
        if (tile.IsBlock()) {
            types[i] = tile.block;
            kinds[i] = tile.IsColor() ? Kind::Color : Kind::Other;
        } else if (tile.IsBooster()) {
            kinds[i] = Kind::Booster;
            boosters[i] = tile.booster;
        }
    }
    FindMoves(boosters);
}

// Scans cells in index order and flood-fills each unseen colour group, so moves come out ordered
// by their lowest cell.
void BoardView::FindMoves(const std::vector<puzzle::BoosterType>& boosters) {
    const int cells = width * height;
    std::vector<bool> seen(static_cast<size_t>(cells), false);
    std::vector<int> stack;
    std::vector<int> members;
    for (int start = 0; start < cells; ++start) {
        const auto s = static_cast<size_t>(start);
        if (kinds[s] == Kind::Booster && !iced[s]) {
            moves.push_back({start, true, boosters[s], {start}});
            continue;
        }
        if (kinds[s] != Kind::Color || seen[s])
            continue;
        // The group is gathered in scratch lists: most cells stand alone and make no move.
        int tapCell = -1;
        members.clear();
        stack.assign(1, start);
        // Cells are marked when pushed, not when popped; otherwise a cell with two neighbours in
        // the group could enter members twice.
        seen[s] = true;
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            members.push_back(c);
            // Iced cells still join and extend the group, but the tap needs a free one. Two
            // neighbours with one iced make a move; with both iced, tapCell stays -1 and the group
            // is dropped.
            if (tapCell < 0 && !iced[static_cast<size_t>(c)])
                tapCell = c;
            static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto& d : kSteps) {
                const int x = X(c) + d[0];
                const int y = Y(c) + d[1];
                // Must come before the index is built: x == width would otherwise wrap to the
                // first cell of the next row.
                if (!Inside(x, y))
                    continue;
                const auto n = static_cast<size_t>(x + y * width);
                if (!seen[n] && kinds[n] == Kind::Color && types[n] == types[s]) {
                    seen[n] = true;
                    stack.push_back(static_cast<int>(n));
                }
            }
        }
        if (members.size() >= 2 && tapCell >= 0)
            moves.push_back({tapCell, false, puzzle::BoosterType::HorizontalBomb, members});
    }
}

}  // namespace levels
