/*
 * Creates boosters and sets them off. DestroyBooster works in two phases: GoOff first follows the
 * whole chain on an unchanged board, asking Resolve for the cells each booster hits, and only then
 * are the collected cells destroyed and scored in one go. Because nothing is removed during the
 * first phase, a booster reached late in the chain still sees its neighbours standing and gets its
 * combo by the same rule as the first. Cells pass from hits_, a stack with one stretch per active
 * booster, to blasted_, which holds each cell once.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "puzzle/level/GameConfiguration.h"
#include "puzzle/level/Level.h"
#include "puzzle/model/BoardModel.h"
#include "puzzle/model/RandomSource.h"

namespace puzzle {

// Does not clear events_, because DestroyBlock calls it to add to the events of the tap.
void BoardModel::CreateBooster(int size, int cell) {
    std::array<std::pair<BoosterType, int>, 4> reached{};
    size_t count = 0;
    int largest = 0;
    // Collects every threshold the size reaches, then keeps those equal to the largest. With
    // thresholds 5, 5 and 7, a group of 6 reaches both fives, so `kept` is 2 and one of them is
    // drawn; a group of 7 reaches all three, but only the 7 is kept.
    for (const auto& [type, needed] : config_->boosterNeededMatches)
        if (size >= needed && count < reached.size()) {
            reached[count++] = {type, needed};
            largest = std::max(largest, needed);
        }
    if (count == 0)
        return;
    const auto last = std::remove_if(reached.begin(), reached.begin() + static_cast<long>(count),
                                     [largest](const auto& e) { return e.second != largest; });
    const auto kept = static_cast<int>(last - reached.begin());
    const BoosterType type = reached[static_cast<size_t>(random_.Range(0, kept))].first;
    Tile(cell) = BoardTile::Of(type);
    Emit(BoardEvent::Type::BoosterMade, cell, At(cell));
}

const BoardModel::Events& BoardModel::PlaceBooster(BoosterType type, int cell) {
    events_.clear();
    // The old tile's event has to be emitted before the cell is overwritten. Ice over the cell
    // stays.
    if (!At(cell).IsNone())
        Emit(BoardEvent::Type::Removed, cell, At(cell));
    Tile(cell) = BoardTile::Of(type);
    Emit(BoardEvent::Type::BoosterMade, cell, At(cell)).spawned = true;
    return events_;
}

const BoardModel::Events& BoardModel::AwardBooster(BoosterType type) {
    events_.clear();
    auto free = [this](int cell) { return At(cell).IsNone() || At(cell).IsColor(); };
    bool any = false;
    // The draw below repeats until it meets a free cell, so it would never end if there were none.
    for (int cell = 0; cell < Cells() && !any; ++cell)
        any = free(cell);
    if (!any)
        return events_;
    int cell = -1;
    do {
        cell = random_.Range(0, Cells());
    } while (!free(cell));
    return PlaceBooster(type, cell);
}

const BoardModel::Events& BoardModel::DestroyBooster(int cell, bool chain) {
    events_.clear();
    blasted_.clear();
    std::fill(blastedFlag_.begin(), blastedFlag_.end(), 0);
    std::fill(usedFlag_.begin(), usedFlag_.end(), 0);
    GoOff(cell, chain);
    int total = 0;
    // With `chain` false, other boosters in the pattern are still destroyed and scored here; they
    // just do not go off.
    for (int hit : blasted_) {
        if (At(hit).IsNone())
            continue;
        if (Iced(hit))
            total += DestroyIce(hit);
        total += DestroyTile(hit, false);
    }
    Score(cell, total);
    return events_;
}

// One booster going off: its pattern, then depth first the boosters inside it, then its cells
// join the blast's list. The board does not change until the whole chain is known. Its hit
// list is the tail of hits_ from `begin`; the boosters it sets off append theirs behind it and
// take them off again, so the list is read by index.
void BoardModel::GoOff(int cell, bool chain) {
    const size_t begin = hits_.size();
    BoosterCombo combo = BoosterCombo::None;
    Resolve(cell, combo);
    // The end is fixed before any recursion, since the calls below append their own hits behind
    // it.
    const size_t end = hits_.size();
    usedFlag_[static_cast<size_t>(cell)] = 1;
    Emit(BoardEvent::Type::ChainStep, cell, At(cell)).combo = combo;
    if (chain)
        for (size_t i = begin; i < end; ++i)
            if (const int next = hits_[i];
                At(next).IsBooster() && !usedFlag_[static_cast<size_t>(next)]) {
                usedFlag_[static_cast<size_t>(next)] = 1;
                GoOff(next, chain);
            }
    // Two boosters may hit the same cell, so the flag lets it into the blast once. On a full board
    // 9 wide and 4 high, a horizontal bomb in cell 20 hits 18 to 26 and sets off a vertical bomb
    // in cell 22, which hits 4, 13, 22 and 31. Those four are listed first, then 18 to 21 and 23
    // to 26. The ChainStep events run the other way, 20 before 22.
    for (size_t i = begin; i < end; ++i)
        if (const int next = hits_[i]; !blastedFlag_[static_cast<size_t>(next)]) {
            blastedFlag_[static_cast<size_t>(next)] = 1;
            blasted_.push_back(next);
        }
    hits_.resize(begin);
}

void BoardModel::Resolve(int cell, BoosterCombo& combo) {
    // A fresh round makes hits unique within this booster only; cells listed by earlier boosters
    // of the chain are admitted again.
    ++markRound_;
    const int x = cell % width_;
    const int y = cell / width_;
    const BoosterType type = At(cell).booster;
    switch (type) {
        case BoosterType::HorizontalBomb:
        case BoosterType::VerticalBomb: {
            const bool horizontal = type == BoosterType::HorizontalBomb;
            combo = BombCombo(cell, type);
            horizontal ? AddRow(y) : AddColumn(x);
            // A matching bomb clears three lines and a non-matching one a cross. Lines off the
            // board add nothing, so a bomb on the edge needs no special case.
            if (combo == BoosterCombo::Matching) {
                horizontal ? AddRow(y - 1) : AddColumn(x - 1);
                horizontal ? AddRow(y + 1) : AddColumn(x + 1);
            } else if (combo == BoosterCombo::NonMatching) {
                horizontal ? AddColumn(x) : AddRow(y);
            }
            break;
        }
        case BoosterType::Dynamite:
            combo = NextTo(cell, type) ? BoosterCombo::Matching : BoosterCombo::None;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    AddTile(x + dx, y + dy);
            // Adds the ring around the 3 × 3 square, 5 + 6 + 5 = 16 cells, which makes 5 × 5 in
            // all.
            if (combo == BoosterCombo::Matching) {
                for (int dx = -2; dx <= 2; ++dx)
                    AddTile(x + dx, y - 2);
                for (int dy = -1; dy <= 1; ++dy) {
                    AddTile(x - 2, y + dy);
                    AddTile(x + 2, y + dy);
                }
                for (int dx = -2; dx <= 2; ++dx)
                    AddTile(x + dx, y + 2);
            }
            break;
        case BoosterType::ColorBomb: {
            combo = NextTo(cell, type) ? BoosterCombo::Matching : BoosterCombo::None;
            const auto& colours = level_->availableColors;
            // Without a combo the colour is drawn from the level's colours; it need not be on
            // the board.
            BoardTile wanted;
            if (combo == BoosterCombo::None && !colours.empty())
                wanted = BoardTile::Of(ToBlockType(colours[static_cast<size_t>(
                    random_.Range(0, static_cast<int>(colours.size())))]));
            for (int row = 0; row < height_; ++row)
                for (int col = 0; col < width_; ++col) {
                    const BoardTile& t = At(col + row * width_);
                    if (combo == BoosterCombo::Matching ? t.IsColor()
                                                        : (!wanted.IsNone() && t == wanted))
                        AddTile(col, row);
                }
            // The colour scan finds only blocks, so the bomb has to add its own cell or it would
            // stay on the board.
            AddTile(x, y);
            // The partner bombs are not colours either; listing them here destroys them and lets
            // the chain set them off.
            if (combo == BoosterCombo::Matching)
                for (int d = 0; d < 4; ++d)
                    if (const int next = Neighbour(cell, d); next >= 0 && At(next).IsBooster(type))
                        AddTile(next % width_, next / width_);
            break;
        }
    }
}

// Cells that a blast admits: on the board, not empty, neither an Empty placeholder nor a
// collectable, and not listed yet.
void BoardModel::AddTile(int x, int y) {
    if (!Inside(x, y))
        return;
    const int cell = x + y * width_;
    const BoardTile& t = At(cell);
    if (t.IsNone() || t.IsBlock(BlockType::Empty) || t.IsBlock(BlockType::Collectable))
        return;
    if (mark_[static_cast<size_t>(cell)] == markRound_)
        return;
    mark_[static_cast<size_t>(cell)] = markRound_;
    hits_.push_back(cell);
}

void BoardModel::AddRow(int y) {
    // Both line helpers lean on AddTile to reject cells, which is why callers may pass a row or
    // column outside the board.
    for (int x = 0; x < width_; ++x)
        AddTile(x, y);
}

void BoardModel::AddColumn(int x) {
    for (int y = 0; y < height_; ++y)
        AddTile(x, y);
}

bool BoardModel::NextTo(int cell, BoosterType type) const {
    for (int d = 0; d < 4; ++d)
        if (const int next = Neighbour(cell, d); next >= 0 && At(next).IsBooster(type))
            return true;
    return false;
}

// A bomb's combo: NonMatching beside any bomb of the other direction, else Matching beside
// one of its own, else None.
BoosterCombo BoardModel::BombCombo(int cell, BoosterType own) const {
    bool matching = false;
    bool nonMatching = false;
    for (int d = 0; d < 4; ++d) {
        const int next = Neighbour(cell, d);
        // Past this test the neighbour is a horizontal or vertical bomb, so one that is not `own`
        // must be of the other direction.
        if (next < 0 || !At(next).IsBomb())
            continue;
        (At(next).booster == own ? matching : nonMatching) = true;
    }
    return nonMatching ? BoosterCombo::NonMatching
           : matching  ? BoosterCombo::Matching
                       : BoosterCombo::None;
}

}  // namespace puzzle
