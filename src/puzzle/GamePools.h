#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "puzzle/level/BlockerType.h"
#include "puzzle/level/BoosterType.h"

namespace engine {
class GameObject;
class ObjectPool;
}  // namespace engine

namespace puzzle {

struct BoardTile;
class TileEntity;

// Every pool of the board: tiles, ice and their particle effects.
class GamePools : public engine::Behaviour {
  public:
    engine::ObjectPool* block1Pool = nullptr;
    engine::ObjectPool* block2Pool = nullptr;
    engine::ObjectPool* block3Pool = nullptr;
    engine::ObjectPool* block4Pool = nullptr;
    engine::ObjectPool* block5Pool = nullptr;
    engine::ObjectPool* block6Pool = nullptr;
    engine::ObjectPool* emptyTilePool = nullptr;
    engine::ObjectPool* ballPool = nullptr;
    engine::ObjectPool* stonePool = nullptr;
    engine::ObjectPool* collectablePool = nullptr;
    engine::ObjectPool* horizontalBombPool = nullptr;
    engine::ObjectPool* verticalBombPool = nullptr;
    engine::ObjectPool* dynamitePool = nullptr;
    engine::ObjectPool* colorBombPool = nullptr;
    engine::ObjectPool* icePool = nullptr;

    engine::ObjectPool* block1ParticlesPool = nullptr;
    engine::ObjectPool* block2ParticlesPool = nullptr;
    engine::ObjectPool* block3ParticlesPool = nullptr;
    engine::ObjectPool* block4ParticlesPool = nullptr;
    engine::ObjectPool* block5ParticlesPool = nullptr;
    engine::ObjectPool* block6ParticlesPool = nullptr;
    engine::ObjectPool* ballParticlesPool = nullptr;
    engine::ObjectPool* stoneParticlesPool = nullptr;
    engine::ObjectPool* collectableParticlesPool = nullptr;
    engine::ObjectPool* boosterSpawnParticlesPool = nullptr;
    engine::ObjectPool* horizontalBombParticlesPool = nullptr;
    engine::ObjectPool* verticalBombParticlesPool = nullptr;
    engine::ObjectPool* dynamiteParticlesPool = nullptr;
    engine::ObjectPool* colorBombParticlesPool = nullptr;
    engine::ObjectPool* iceParticlesPool = nullptr;

    // block1Pool … block6Pool, indexed by colour (CollectBlockPools builds it).
    std::vector<engine::ObjectPool*> blockPools;

    // Builds blockPools once the six block pools are set.
    void CollectBlockPools();
    // A fresh instance for a tile of the board model; nullptr for an empty cell or a tile
    // kind without a template.
    TileEntity* GetTileEntity(const BoardTile& tile) const;
    // An effect instance for the entity's kind and type, or nullptr.
    engine::GameObject* GetParticles(const TileEntity& tileEntity) const;
    engine::ObjectPool* GetBoosterPool(BoosterType type) const;
    engine::ObjectPool* GetBoosterParticlesPool(BoosterType type) const;
    // Plays every particle system of the effect object (nullptr: nothing) at `position`.
    static void PlayParticlesAt(engine::GameObject* fx, engine::Vec3 position);
    // Plays every particle system of an instance of `pool` at `position`; the instance
    // returns to its pool by itself after two seconds.
    static void PlayEffectAt(engine::ObjectPool* pool, engine::Vec3 position);
    // Returns every instance of every pool.
    void ResetAll() const;

  private:
    std::vector<engine::ObjectPool*> AllPools() const;
};

}  // namespace puzzle
