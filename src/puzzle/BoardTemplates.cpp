/*
 * Assembles in code the objects that a level's board and goal display are made of. Each kind of
 * tile or effect has a builder, a function that makes one fresh object per call, and
 * BuildGamePools hands each builder to an ObjectPool of its own and records the pools in a
 * GamePools component. The tile builders start from the same sprite object and add the component
 * that tells what the tile is. BuildGoalUiElement stands apart from the pools and returns a single
 * object that the caller owns.
 */
#include "puzzle/BoardTemplates.h"

#include <string>

#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ObjectPool.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "puzzle/GamePools.h"
#include "puzzle/hud/GoalUiElement.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/Blocker.h"
#include "puzzle/tiles/Bomb.h"
#include "puzzle/tiles/ColorBomb.h"
#include "puzzle/tiles/Dynamite.h"
#include "ui/UiFactory.h"

using engine::GameObject;
using ui::UiFactory;

namespace puzzle {

namespace {

// The size given to each tile pool, colours, boosters and ice alike; effect pools get the smaller
// size below.
constexpr int kTilePoolSize = 20;
constexpr int kEffectPoolSize = 6;
// Used for both the sprite and the tap collider, so the area that takes a tap matches the drawn
// tile.
constexpr float kTileSize = 1.0f;
constexpr float kEffectLifetime = 2.0f;

// A world sprite on the board's layer, seen only over the board's cells, with the animator
// every tile carries.
std::unique_ptr<GameObject> TileObject(const std::string& sprite) {
    // One string names both the object and its sprite, so a tile's enum name has to match the name
    // of its sprite.
    auto obj = std::make_unique<GameObject>(sprite);
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->size = {kTileSize, kTileSize};
    renderer->sortingLayer = "Game";
    renderer->maskedInside = true;
    obj->AddComponent<engine::Animator>();
    return obj;
}

// Tiles the player taps (colour blocks and boosters) carry a collider tagged "Block".
void MakeTappable(GameObject* obj) {
    obj->tag = "Block";
    obj->AddComponent<engine::BoxCollider>(engine::Vec2{kTileSize, kTileSize});
}

// The builder is kept by a pool and runs after this function has returned, so it captures its
// arguments by value; references would dangle.
engine::Templates::Builder BlockBuilder(BlockType type, bool tappable) {
    return [type, tappable] {
        auto obj = TileObject(std::string(EnumName(type)));
        // Without this step a tile has neither the "Block" tag nor a collider.
        if (tappable)
            MakeTappable(obj.get());
        obj->AddComponent<Block>()->type = type;
        return obj;
    };
}

// T is the booster's component class. Bomb serves two booster types, so the type is passed
// separately instead of being derived from T.
template <typename T>
engine::Templates::Builder BoosterBuilder(BoosterType type) {
    return [type] {
        auto obj = TileObject(std::string(EnumName(type)));
        MakeTappable(obj.get());
        auto* booster = obj->AddComponent<T>();
        booster->type = type;
        // The test is made at compile time, so T needs a direction member only when it is Bomb. An
        // ordinary if would have to compile the assignment for Dynamite and ColorBomb too.
        if constexpr (std::is_same_v<T, Bomb>)
            booster->direction = type == BoosterType::HorizontalBomb ? Bomb::Direction::Horizontal
                                                                     : Bomb::Direction::Vertical;
        return obj;
    };
}

// Ice takes the sprite setup of a tile but carries a Blocker instead of a Block, and no tag or
// collider of its own.
engine::Templates::Builder IceBuilder() {
    return [] {
        auto obj = TileObject("Ice");
        obj->AddComponent<Blocker>()->type = BlockerType::Ice;
        return obj;
    };
}

// The parameter is a reference, often to a temporary made from a literal, but the lambda stores
// its own copy of the string for the later calls.
engine::Templates::Builder EffectBuilder(const std::string& effect) {
    return [effect] {
        auto obj = std::make_unique<GameObject>(effect + "Particles");
        obj->AddComponent<engine::ParticleSystem>(effect);
        obj->AddComponent<engine::AutoReturn>(kEffectLifetime);
        return obj;
    };
}

// Gives each pool its own named child object under the parent. The builder is moved into the pool,
// and the returned pointer does not own the component.
engine::ObjectPool* Pool(GameObject* parent, const std::string& name,
                         engine::Templates::Builder builder, int size) {
    return parent->CreateChild(name)->AddComponent<engine::ObjectPool>(std::move(builder), size);
}

}  // namespace

// The GamePools component sits on the same object that is the parent of the pool objects, so the
// whole set forms one subtree below the given parent.
GamePools* BoardTemplates::BuildGamePools(GameObject* parent) {
    GameObject* root = parent->CreateChild("GamePools");
    auto* pools = root->AddComponent<GamePools>();
    // These two helpers capture root by reference, which is fine because they are used only within
    // this call.
    auto tiles = [&](const std::string& name, engine::Templates::Builder b) {
        return Pool(root, name, std::move(b), kTilePoolSize);
    };
    auto effects = [&](const std::string& name, const std::string& effect) {
        return Pool(root, name, EffectBuilder(effect), kEffectPoolSize);
    };
    // The six colours pass true and become tappable; the empty tile, ball, stone and collectable
    // below pass false.
    pools->block1Pool = tiles("Block1Pool", BlockBuilder(BlockType::Block1, true));
    pools->block2Pool = tiles("Block2Pool", BlockBuilder(BlockType::Block2, true));
    pools->block3Pool = tiles("Block3Pool", BlockBuilder(BlockType::Block3, true));
    pools->block4Pool = tiles("Block4Pool", BlockBuilder(BlockType::Block4, true));
    pools->block5Pool = tiles("Block5Pool", BlockBuilder(BlockType::Block5, true));
    pools->block6Pool = tiles("Block6Pool", BlockBuilder(BlockType::Block6, true));
    pools->emptyTilePool = tiles("EmptyTilePool", BlockBuilder(BlockType::Empty, false));
    pools->ballPool = tiles("BallPool", BlockBuilder(BlockType::Ball, false));
    pools->stonePool = tiles("StonePool", BlockBuilder(BlockType::Stone, false));
    pools->collectablePool = tiles("CollectablePool", BlockBuilder(BlockType::Collectable, false));
    // Both bomb pools use the same component class; the booster type decides the direction and the
    // sprite.
    pools->horizontalBombPool =
        tiles("HorizontalBombPool", BoosterBuilder<Bomb>(BoosterType::HorizontalBomb));
    pools->verticalBombPool =
        tiles("VerticalBombPool", BoosterBuilder<Bomb>(BoosterType::VerticalBomb));
    pools->dynamitePool = tiles("DynamitePool", BoosterBuilder<Dynamite>(BoosterType::Dynamite));
    pools->colorBombPool =
        tiles("ColorBombPool", BoosterBuilder<ColorBomb>(BoosterType::ColorBomb));
    pools->icePool = tiles("IcePool", IceBuilder());

    // The first name is the pool object's and the second the effect's: "Block1" makes objects
    // called "Block1Particles" inside "Block1ParticlesPool".
    pools->block1ParticlesPool = effects("Block1ParticlesPool", "Block1");
    pools->block2ParticlesPool = effects("Block2ParticlesPool", "Block2");
    pools->block3ParticlesPool = effects("Block3ParticlesPool", "Block3");
    pools->block4ParticlesPool = effects("Block4ParticlesPool", "Block4");
    pools->block5ParticlesPool = effects("Block5ParticlesPool", "Block5");
    pools->block6ParticlesPool = effects("Block6ParticlesPool", "Block6");
    pools->ballParticlesPool = effects("BallParticlesPool", "Ball");
    pools->stoneParticlesPool = effects("StoneParticlesPool", "Stone");
    pools->collectableParticlesPool = effects("CollectableParticlesPool", "Collectable");
    pools->boosterSpawnParticlesPool = effects("BoosterSpawnParticlesPool", "BoosterSpawn");
    pools->horizontalBombParticlesPool = effects("HorizontalBombParticlesPool", "HorizontalBomb");
    pools->verticalBombParticlesPool = effects("VerticalBombParticlesPool", "VerticalBomb");
    pools->dynamiteParticlesPool = effects("DynamiteParticlesPool", "Dynamite");
    pools->colorBombParticlesPool = effects("ColorBombParticlesPool", "ColorBomb");
    pools->iceParticlesPool = effects("IceParticlesPool", "Ice");
    // Has to stay below the assignments, because called earlier it would run before the pool
    // pointers are set.
    pools->CollectBlockPools();
    return pools;
}

std::unique_ptr<GameObject> BoardTemplates::BuildGoalUiElement() {
    auto obj = std::make_unique<GameObject>("GoalUiElement");
    obj->AddComponent<engine::RectTransform>(engine::Vec2{100, 100});
    // A plain pointer for attaching children, while obj keeps ownership until it is returned.
    GameObject* root = obj.get();
    auto* element = obj->AddComponent<GoalUiElement>();
    // The icon sits 10 above the centre, which leaves the lower part of the 100 by 100 element for
    // the amount and the marks.
    element->image = UiFactory::Picture(root, "Icon", "", {80, 80}, {0, 10});
    element->image->gameObject->AddComponent<engine::Animator>();
    element->amountText = UiFactory::Label(root, "Amount", "", {100, 40}, {0, -40}, 30);
    element->amountText->display = true;
    element->amountText->gameObject->AddComponent<engine::Animator>();
    // The tick and the cross share the amount's position at -40, so both start inactive and the
    // amount alone shows there at first.
    element->tickImage = UiFactory::Picture(root, "Tick", "Tick", {40, 40}, {0, -40})->gameObject;
    element->tickImage->AddComponent<engine::Animator>();
    element->tickImage->SetActive(false);
    element->crossImage =
        UiFactory::Picture(root, "Cross", "Cross", {40, 40}, {0, -40})->gameObject;
    element->crossImage->SetActive(false);
    // The element keeps pointers to both particle systems, which live on child objects of their
    // own.
    element->shineParticles =
        root->CreateChild("Shine")->AddComponent<engine::ParticleSystem>(std::string("GoalShine"));
    element->starParticles =
        root->CreateChild("Stars")->AddComponent<engine::ParticleSystem>(std::string("GoalStars"));
    return obj;
}

}  // namespace puzzle
