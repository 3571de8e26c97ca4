/*
 * Clears ice and collected tiles off the board, with their effects and sounds. The model decides
 * what is collected; CheckForCollectables has its events presented and then starts another settle
 * for the gaps.
 */
#include "engine/GameObject.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/tiles/TileEntity.h"

using engine::GameObject;

namespace puzzle {

// With a null `obj` the cell is still cleared and the sound still plays; only the effect is left
// out.
void GameScene::DestroyIce(GameObject* obj, int idx) {
    ReturnTile(obj);
    blockers[static_cast<size_t>(idx)] = nullptr;
    if (gamePools && obj)
        GamePools::PlayEffectAt(gamePools->iceParticlesPool, obj->Position());
    PlaySound("IceBreak");
}

bool GameScene::CheckForCollectables() {
    const BoardModel::Events& events = model_.CheckForCollectables();
    if (events.empty())
        return false;
    Present(events);
    PerformMove(false);
    StartSettle();
    return true;
}

// `event.score` is this tile's own gain, shown as rising text, while `shownScore` is the total for
// the HUD. The object goes back to its pool last, because the steps before still read its position
// and type.
void GameScene::PresentCollected(const BoardEvent& event, int shownScore) {
    GameObject* obj = tileEntities[static_cast<size_t>(event.cell)];
    tileEntities[static_cast<size_t>(event.cell)] = nullptr;
    if (!obj)
        return;
    ShowScoreText(event.score, obj->Position());
    UpdateScore(shownScore);
    auto* entity = obj->GetComponent<TileEntity>();
    if (entity && gamePools)
        GamePools::PlayParticlesAt(gamePools->GetParticles(*entity), obj->Position());
    PlaySound("Collectable");
    if (entity)
        entity->Explode();
    ReturnTile(obj);
}

}  // namespace puzzle
