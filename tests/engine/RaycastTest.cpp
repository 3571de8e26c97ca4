/*
 * Checks which object a world point hits when boxes are nested, scaled, overlapping, inactive or
 * offset. Box builds an object with a collider, and the tests compare World's Raycast with the
 * expected object or null.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/BoxCollider.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Both position and size are in the parent's space, so a scaled parent changes the box in the
// world.
GameObject* Box(const char* name, Vec3 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject* o = parent ? parent->CreateChild(name) : World::Get().Create(name);
    o->localPosition = at;
    o->AddComponent<BoxCollider>(size);
    return o;
}
}  // namespace

TEST(Raycast, HitsTheTopmostActiveBoxUnderThePoint) {
    App app;
    GameObject* board = World::Get().Create("board");
    board->localPosition = {10, 0, 0};
    board->localScale = {2, 2, 1};
    // The centre is 10 + 1 * 2 = 12 and 0 + 1 * 2 = 2, so the box covers x 11 to 13 and y 1 to 3.
    GameObject* tile = Box("tile", {1, 1, 0}, {1, 1}, board);  // world centre (12, 2), 2 x 2
    tile->tag = "Block";
    GameObject* overlay = Box("overlay", {0, 0, 0}, {4, 4});
    GameObject* later = Box("later", {12, 2, 0}, {0.5f, 0.5f});
    later->SetActive(false);
    struct Case {
        Vec2 point;
        GameObject* expected;
    };
    const Case cases[] = {
        {{12, 2}, tile},       {{11.01f, 1.01f}, tile}, {{13, 3}, tile},  // edges count
        {{13.1f, 2}, nullptr}, {{0, 0}, overlay},       {{-2, 2}, overlay}, {{2.5f, 0}, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(World::Get().Raycast(c.point), c.expected) << c.point.x << "," << c.point.y;
    EXPECT_EQ(World::Get().Raycast({12, 2})->tag, "Block");

    later->SetActive(true);  // later in the tree draws on top
    EXPECT_EQ(World::Get().Raycast({12, 2}), later);
    // A disabled collider lets the ray through to the tile, though its object stays active.
    later->GetComponent<BoxCollider>()->enabled = false;
    EXPECT_EQ(World::Get().Raycast({12, 2}), tile);
    board->SetActive(false);
    EXPECT_EQ(World::Get().Raycast({12, 2}), nullptr);
}

TEST(Raycast, OffsetShiftsTheBox) {
    App app;
    GameObject* o = Box("o", {0, 0, 0}, {1, 1});
    o->GetComponent<BoxCollider>()->offset = {3, 0};
    EXPECT_EQ(World::Get().Raycast({0, 0}), nullptr);
    // The box now covers x 2.5 to 3.5 and y -0.5 to 0.5.
    EXPECT_EQ(World::Get().Raycast({3.4f, 0.4f}), o);
}
