#include "levels/BoardView.h"

#include "puzzle/GameScene.h"
#include "puzzle/model/BoardModel.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/Booster.h"

namespace levels {

BoardView::BoardView(const puzzle::GameScene& scene)
    : width(scene.level.width), height(scene.level.height) {
    const size_t cells = static_cast<size_t>(width * height);
    kinds.assign(cells, Kind::None);
    types.assign(cells, puzzle::BlockType::Empty);
    iced.assign(cells, false);
    std::vector<puzzle::BoosterType> boosters(cells, puzzle::BoosterType::HorizontalBomb);
    for (size_t i = 0; i < cells && i < scene.tileEntities.size(); ++i) {
        const engine::GameObject* obj = scene.tileEntities[i];
        iced[i] = i < scene.blockers.size() && scene.blockers[i] != nullptr;
        if (!obj)
            continue;
        if (const auto* block = obj->GetComponent<puzzle::Block>()) {
            types[i] = block->type;
            kinds[i] = scene.IsColorBlock(obj) ? Kind::Color : Kind::Other;
        } else if (const auto* booster = obj->GetComponent<puzzle::Booster>()) {
            kinds[i] = Kind::Booster;
            boosters[i] = booster->type;
        }
    }
    FindMoves(boosters);
}

BoardView::BoardView(const puzzle::BoardModel& model)
    : width(model.Width()), height(model.Height()) {
    const auto cells = static_cast<size_t>(model.Cells());
    kinds.assign(cells, Kind::None);
    types.assign(cells, puzzle::BlockType::Empty);
    iced.assign(cells, false);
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

void BoardView::FindMoves(const std::vector<puzzle::BoosterType>& boosters) {
    const int cells = width * height;
    std::vector<bool> seen(static_cast<size_t>(cells), false);
    for (int start = 0; start < cells; ++start) {
        const auto s = static_cast<size_t>(start);
        if (kinds[s] == Kind::Booster && !iced[s]) {
            moves.push_back({start, true, boosters[s], {start}});
            continue;
        }
        if (kinds[s] != Kind::Color || seen[s])
            continue;
        Move group;
        std::vector<int> stack = {start};
        seen[s] = true;
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            group.members.push_back(c);
            if (group.cell < 0 && !iced[static_cast<size_t>(c)])
                group.cell = c;
            static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto& d : kSteps) {
                const int x = X(c) + d[0];
                const int y = Y(c) + d[1];
                if (!Inside(x, y))
                    continue;
                const auto n = static_cast<size_t>(x + y * width);
                if (!seen[n] && kinds[n] == Kind::Color && types[n] == types[s]) {
                    seen[n] = true;
                    stack.push_back(static_cast<int>(n));
                }
            }
        }
        if (group.members.size() >= 2 && group.cell >= 0)
            moves.push_back(std::move(group));
    }
}

}  // namespace levels
