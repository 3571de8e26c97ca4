/*
 * Hands out pooled objects for the board and starts its effects. GetTileEntity turns a tile of the
 * model into an object from the matching pool, and GetParticles does the same from a live tile
 * entity to its effect; both yield nullptr where no pool is set. Colour tiles go through
 * blockPools, so CollectBlockPools has to run after the six block pools are assigned and before
 * the first colour tile is asked for. PlayEffectAt and PlayParticlesAt place and start an effect,
 * and ResetAll walks the list that AllPools gives.
 */
#include "puzzle/GamePools.h"

#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/ParticleSystem.h"
#include "puzzle/model/BoardTile.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/Booster.h"

namespace puzzle {

namespace {

// The result is nullptr for an unset pool and also when the pooled object carries no TileEntity,
// so callers test the entity and not the pool.
TileEntity* Take(engine::ObjectPool* pool) {
    if (!pool)
        return nullptr;
    return pool->GetObject()->GetComponent<TileEntity>();
}

engine::GameObject* TakeObject(engine::ObjectPool* pool) {
    return pool ? pool->GetObject() : nullptr;
}

}  // namespace

// Copies the pointers as they are now: a block pool assigned later is not seen until this runs
// again. The order matters, since GetTileEntity uses the colour's enum value as the index.
void GamePools::CollectBlockPools() {
    blockPools = {block1Pool, block2Pool, block3Pool, block4Pool, block5Pool, block6Pool};
}

// Boosters are tested first because they are picked by `tile.booster`, while the switch below
// reads `tile.block`.
TileEntity* GamePools::GetTileEntity(const BoardTile& tile) const {
    if (tile.IsBooster())
        return Take(GetBoosterPool(tile.booster));
    if (!tile.IsBlock())
        return nullptr;
    switch (tile.block) {
        case BlockType::Empty:
            return Take(emptyTilePool);
        case BlockType::Ball:
            return Take(ballPool);
        case BlockType::Stone:
            return Take(stonePool);
        case BlockType::Collectable:
            return Take(collectablePool);
        default:
            break;
    }
    // What reaches this point is taken as a colour: value 2 picks blockPools[2], which is
    // block3Pool. With six pools a value of 6 or more gives nullptr, as does any value while
    // blockPools is still empty.
    const auto colour = static_cast<size_t>(tile.block);
    return colour < blockPools.size() ? Take(blockPools[colour]) : nullptr;
}

// Finds the kind by dynamic type, since a TileEntity does not tell it here. The effect is only
// taken from its pool; the caller places and starts it, for example with PlayParticlesAt.
engine::GameObject* GamePools::GetParticles(const TileEntity& tileEntity) const {
    if (const auto* booster = dynamic_cast<const Booster*>(&tileEntity))
        return TakeObject(GetBoosterParticlesPool(booster->type));
    const auto* block = dynamic_cast<const Block*>(&tileEntity);
    if (!block)
        return nullptr;
    switch (block->type) {
        case BlockType::Block1:
            return TakeObject(block1ParticlesPool);
        case BlockType::Block2:
            return TakeObject(block2ParticlesPool);
        case BlockType::Block3:
            return TakeObject(block3ParticlesPool);
        case BlockType::Block4:
            return TakeObject(block4ParticlesPool);
        case BlockType::Block5:
            return TakeObject(block5ParticlesPool);
        case BlockType::Block6:
            return TakeObject(block6ParticlesPool);
        case BlockType::Ball:
            return TakeObject(ballParticlesPool);
        case BlockType::Stone:
            return TakeObject(stoneParticlesPool);
        case BlockType::Collectable:
            return TakeObject(collectableParticlesPool);
        default:
            return nullptr;
    }
}

engine::ObjectPool* GamePools::GetBoosterPool(BoosterType type) const {
    switch (type) {
        case BoosterType::HorizontalBomb:
            return horizontalBombPool;
        case BoosterType::VerticalBomb:
            return verticalBombPool;
        case BoosterType::Dynamite:
            return dynamitePool;
        case BoosterType::ColorBomb:
            return colorBombPool;
    }
    return nullptr;
}

engine::ObjectPool* GamePools::GetBoosterParticlesPool(BoosterType type) const {
    switch (type) {
        case BoosterType::HorizontalBomb:
            return horizontalBombParticlesPool;
        case BoosterType::VerticalBomb:
            return verticalBombParticlesPool;
        case BoosterType::Dynamite:
            return dynamiteParticlesPool;
        case BoosterType::ColorBomb:
            return colorBombParticlesPool;
    }
    return nullptr;
}

// A pool field added to the class must be listed here too, or ResetAll passes over its instances.
// Unset pools are included as nullptr; blockPools is left out because it repeats the first six.
std::vector<engine::ObjectPool*> GamePools::AllPools() const {
    return {block1Pool,
            block2Pool,
            block3Pool,
            block4Pool,
            block5Pool,
            block6Pool,
            emptyTilePool,
            ballPool,
            stonePool,
            collectablePool,
            horizontalBombPool,
            verticalBombPool,
            dynamitePool,
            colorBombPool,
            icePool,
            block1ParticlesPool,
            block2ParticlesPool,
            block3ParticlesPool,
            block4ParticlesPool,
            block5ParticlesPool,
            block6ParticlesPool,
            ballParticlesPool,
            stoneParticlesPool,
            collectableParticlesPool,
            boosterSpawnParticlesPool,
            horizontalBombParticlesPool,
            verticalBombParticlesPool,
            dynamiteParticlesPool,
            colorBombParticlesPool,
            iceParticlesPool};
}

void GamePools::PlayEffectAt(engine::ObjectPool* pool, engine::Vec3 position) {
    if (!pool)
        return;
    engine::GameObject* fx = pool->GetObject();
    // An instance that comes back from the pool may already carry AutoReturn from an earlier use;
    // the test keeps it from getting a second one.
    if (!fx->GetComponent<engine::AutoReturn>())
        fx->AddComponent<engine::AutoReturn>();
    PlayParticlesAt(fx, position);
}

// Attaches no AutoReturn, unlike PlayEffectAt. The position is set before the systems start, so
// that they play at the new place.
void GamePools::PlayParticlesAt(engine::GameObject* fx, engine::Vec3 position) {
    if (!fx)
        return;
    fx->SetPosition(position);
    std::vector<engine::ParticleSystem*> systems;
    fx->GetComponentsInChildren(systems);
    for (auto* ps : systems)
        ps->Play();
}

void GamePools::ResetAll() const {
    for (auto* pool : AllPools())
        if (pool)
            pool->Reset();
}

}  // namespace puzzle
