/*
 * Checks how local position, scale and rotation combine down a chain of parents, and that raycasts
 * hit colliders where that chain puts them. A child's world position is its local one scaled by
 * the parents, turned by them and added to the parent's position; SetPosition goes the other way.
 * The tests share one board whose turn and scale both matter, so leaving either out gives a wrong
 * number.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/BoxCollider.h"
#include "engine/World.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// A root at (10, 0), turned 90° and scaled by 2.
GameObject* TurnedBoard() {
    GameObject* board = World::Get().Create("board");
    board->localPosition = {10, 0, 0};
    board->localScale = {2, 2, 1};
    board->SetLocalEulerAngles({0, 0, 90});
    return board;
}
}  // namespace

// board (10, 0), turned 90°, scale 2 ── row (1, 0), scale 0.5 ── tile (2, 0), turned 30°
TEST(Transform, ComposesPositionScaleAndRotationThroughTheParents) {
    App app;
    GameObject* board = TurnedBoard();
    GameObject* row = board->CreateChild("row");
    row->localPosition = {1, 0, 0};
    row->localScale = {0.5f, 0.5f, 1};
    GameObject* tile = row->CreateChild("tile");
    tile->localPosition = {2, 0, 0};
    tile->SetLocalEulerAngles({0, 0, 30});

    ExpectNear(row->Position(), {10, 2, 0}, "row: (1, 0) scaled by 2 and turned 90°");
    ExpectNear(tile->Position(), {10, 4, 0}, "tile: (2, 0) scaled by 1 and turned 90°");
    // The scales multiply down the chain, 2 * 0.5 * 1 = 1, and the angles below add up, 90 + 0 +
    // 30 = 120.
    ExpectNear(tile->LossyScale(), {1, 1, 1}, "tile scale");
    EXPECT_NEAR(tile->Rotation().EulerAngles().z, 120, 1e-3);

    // Setting a world position finds the local one below the same parents.
    tile->SetPosition({8, 4, 0});
    // From the row at (10, 2) to (8, 4) is (-2, 2); turned back by 90° that is (2, 2), and the
    // combined scale of 1 leaves it so.
    ExpectNear(tile->localPosition, {2, 2, 0}, "tile local after SetPosition");
    ExpectNear(tile->Position(), {8, 4, 0}, "tile world after SetPosition");
}

TEST(Transform, RaycastFindsBoxesBelowTurnedAndScaledParents) {
    App app;
    GameObject* board = TurnedBoard();
    GameObject* tile = board->CreateChild("tile");
    tile->localPosition = {1, 0, 0};  // world centre (10, 2), 2 x 2
    tile->AddComponent<BoxCollider>(Vec2{1, 1});
    // The scaled box spans 9 to 11 and 1 to 3. Unscaled it would end at 10.5 and 2.5 and miss this
    // point; the next one lies 0.1 outside.
    EXPECT_EQ(World::Get().Raycast({10.9f, 2.9f}), tile);
    EXPECT_EQ(World::Get().Raycast({11.1f, 2}), nullptr);
}
