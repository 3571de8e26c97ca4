/*
 * Checks the camera's conversions between world, screen and viewport on a 1080x1920 screen, and
 * which camera counts as the main one. The screen size is shared device state, so the fixture
 * saves it before each test and puts it back afterwards.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/World.h"

using namespace engine;

namespace {
class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override { saved_ = Device::Get(); }
    void TearDown() override { Device::Set(saved_); }

  private:
    DeviceInfo saved_;
};
}  // namespace

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
    App app;
    Device::SetScreenSize(1080, 1920);
    GameObject* o = World::Get().Create("Main Camera");
    o->localPosition = {3, -2, -10};
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 8;
    EXPECT_EQ(Camera::Main(), cam);

    // The camera's centre is the screen's centre; the top edge is y + size.
    Vec2 centre = cam->WorldToScreen({3, -2, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    // Size 8 is half the visible height, so 16 units fill 1920 pixels, 120 each. World y 6 is -2 +
    // 8, the top edge, where screen y is 0; viewport y is 0 at the bottom instead.
    Vec2 top = cam->WorldToScreen({3, 6, 0});
    EXPECT_NEAR(top.y, 0, 1e-3);
    Vec2 vp = cam->WorldToViewport({3 + 4.5f, -2 - 8, 0});
    EXPECT_NEAR(vp.x, 1, 1e-5);  // half width is 8 x 1080 / 1920 = 4.5
    EXPECT_NEAR(vp.y, 0, 1e-5);

    const Vec2 screens[] = {{0, 0}, {1080, 1920}, {100.5f, 1700.25f}, {540, 960}};
    for (Vec2 s : screens) {
        Vec3 w = cam->ScreenToWorld(s);
        Vec2 back = cam->WorldToScreen(w);
        EXPECT_NEAR(back.x, s.x, 1e-2);
        EXPECT_NEAR(back.y, s.y, 1e-2);
    }
}

TEST_F(CameraTest, MainIsTheFirstLivingCamera) {
    App app;
    auto* first = World::Get().Create("a")->AddComponent<Camera>();
    auto* second = World::Get().Create("b")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);
    World::Get().Destroy(first->gameObject);
    // The step lets the destruction finish before the main camera is asked for again.
    app.Step();
    EXPECT_EQ(Camera::Main(), second);
}
