#pragma once
#include <cstdint>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/BoosterType.h"

namespace puzzle {

// What stands in one cell of the board model: nothing (between a destruction and the refill),
// a block (a colour, the Empty placeholder, a ball, a stone or a collectable) or a booster.
struct BoardTile {
    enum class Kind : uint8_t { None, Block, Booster };

    Kind kind = Kind::None;
    BlockType block = BlockType::Block1;
    BoosterType booster = BoosterType::HorizontalBomb;

    static constexpr BoardTile Of(BlockType type) {
        return {Kind::Block, type, BoosterType::HorizontalBomb};
    }
    static constexpr BoardTile Of(BoosterType type) {
        return {Kind::Booster, BlockType::Block1, type};
    }

    bool IsNone() const { return kind == Kind::None; }
    bool IsBlock() const { return kind == Kind::Block; }
    bool IsBlock(BlockType type) const { return kind == Kind::Block && block == type; }
    bool IsColor() const {
        return kind == Kind::Block && static_cast<int>(block) >= 0 &&
               static_cast<int>(block) <= static_cast<int>(BlockType::Block6);
    }
    bool IsBooster() const { return kind == Kind::Booster; }
    bool IsBooster(BoosterType type) const { return kind == Kind::Booster && booster == type; }
    bool IsBomb() const {
        return IsBooster(BoosterType::HorizontalBomb) || IsBooster(BoosterType::VerticalBomb);
    }
    // Tiles that fall: everything but stones and Empty placeholders.
    bool Falls() const {
        return kind != Kind::None && !IsBlock(BlockType::Stone) && !IsBlock(BlockType::Empty);
    }
    bool operator==(const BoardTile& other) const {
        return kind == other.kind && (kind != Kind::Block || block == other.block) &&
               (kind != Kind::Booster || booster == other.booster);
    }
};

}  // namespace puzzle
