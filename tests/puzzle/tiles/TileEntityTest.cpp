/*
 * Checks what a tile does when its object is switched on or off, and how its spawn and explode
 * listeners are run. Block serves as the concrete tile. The look tests first spoil colour, scale
 * and rotation, then switch the object and expect the defaults back.
 */
#include "puzzle/tiles/TileEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "puzzle/tiles/Block.h"

using namespace puzzle;

namespace {

class TileEntityTest : public ::testing::Test {
  protected:
    engine::App app;
    // Members are built in the order they are declared, so the object must stay above the two
    // components added to it.
    engine::GameObject* obj = engine::World::Get().Create("Tile");
    engine::SpriteRenderer* sprite = obj->AddComponent<engine::SpriteRenderer>();
    Block* block = obj->AddComponent<Block>();

    void Spoil() {
        sprite->color = engine::Color(0.2f, 0.4f, 0.6f, 0.25f);
        obj->localScale = {0.3f, 2, 1};
        obj->SetLocalEulerAngles({0, 0, 45});
    }
    void ExpectFresh() {
        // Only the alpha returns to 1; the red, green and blue set by Spoil are kept.
        EXPECT_EQ(sprite->color, engine::Color(0.2f, 0.4f, 0.6f, 1.f));
        EXPECT_EQ(obj->localScale.x, 1.f);
        EXPECT_EQ(obj->localScale.y, 1.f);
        EXPECT_EQ(obj->localScale.z, 1.f);
        EXPECT_EQ(obj->localRotation, engine::Quaternion());
    }
};

}  // namespace

TEST_F(TileEntityTest, DeactivationAndActivationResetTheLook) {
    Spoil();
    obj->SetActive(false);
    ExpectFresh();
    // Spoiled again so that activation has something of its own to reset; otherwise the reset on
    // deactivation would hide a missing one.
    Spoil();
    obj->SetActive(true);
    ExpectFresh();
}

TEST_F(TileEntityTest, AnObjectWithoutSpriteStillResetsItsTransform) {
    engine::GameObject* bare = engine::World::Get().Create("Bare");
    bare->AddComponent<Block>();
    bare->localScale = {3, 3, 3};
    // With no SpriteRenderer there is no colour to reset, and that must not keep the scale from
    // being restored.
    bare->SetActive(false);
    EXPECT_EQ(bare->localScale.x, 1.f);
    EXPECT_EQ(bare->localScale.z, 1.f);
}

TEST_F(TileEntityTest, SpawnAndExplodeFireTheirListenersInOrder) {
    std::vector<std::string> log;
    block->onSpawn.push_back([&] { log.push_back("spawn 1"); });
    block->onSpawn.push_back([&] { log.push_back("spawn 2"); });
    block->onExplode.push_back([&] {
        log.push_back("explode");
        // A listener that adds a listener does not disturb the running walk.
        block->onExplode.push_back([&] { log.push_back("late"); });
    });
    block->Spawn();
    block->Explode();
    EXPECT_EQ(log, (std::vector<std::string>{"spawn 1", "spawn 2", "explode"}));
    // This call logs \"explode\" and then the \"late\" listener added during the first call. The
    // one added during this walk waits for the next.
    block->Explode();
    EXPECT_EQ(log.back(), "late");
}
