/*
 * Runs a demo scene on the SDL platform with the software renderer and checks both directions of
 * traffic. Going out, a frame is saved as a PNG, read back and sampled at the centres of board
 * cells. Coming in, mouse, finger and quit events are pushed into SDL's queue and reach the scene
 * when a step, or a direct poll, drains it. Tests step once before they push a pointer event,
 * because a press is matched against the frame last drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <optional>

#include "desktop/BlockArt.h"
#include "desktop/DemoScene.h"
#include "desktop/SdlPlatform.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/PictureCodec.h"
#include "engine/World.h"
#include "ui/BaseScene.h"
#include "ui/Popup.h"

using namespace engine;

namespace {

// Distance between two colours, ignoring alpha.
float ColorDistance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Returns -1 when even the closest of the six colours is 0.6 or more away, on a scale where black
// and white are 3 apart, so background or a blended edge does not pass for a block. On a tie the
// lower index wins.
int NearestBlockColor(Color c) {
    int best = -1;
    float bestDistance = 1e9f;
    for (int i = 0; i < 6; ++i)
        if (float d = ColorDistance(c, desktop::BlockArt::BlockColor(i)); d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    return bestDistance < 0.6f ? best : -1;
}

class SdlPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The software renderer on whatever video driver the environment offers (dummy in CI).
        setenv("SDL_RENDER_DRIVER", "software", 1);
        platform = std::make_unique<desktop::SdlPlatform>(450, 800);
        if (!platform->Ok())
            GTEST_SKIP() << "no SDL video driver";
        app.SetPlatform(platform.get());
        platform->SetPaced(false);
        demo.Build();
    }
    // The app holds a plain pointer, and members are destroyed in reverse order, so the platform
    // goes before the app; detaching it here keeps that pointer from dangling.
    void TearDown() override { app.SetPlatform(nullptr); }

    engine::Picture Shot() {
        // The process id in the name keeps test processes running side by side from overwriting
        // each other's picture.
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tapstack-shot-" + std::to_string(::getpid()) + ".png"))
                                     .string();
        EXPECT_TRUE(platform->Screenshot(World::Get(), path));
        std::optional<engine::Picture> png = engine::PictureCodec::Read(path);
        EXPECT_TRUE(png);
        std::filesystem::remove(path);
        // A failed read gives an empty picture, so the caller's size checks fail instead of an
        // empty optional being dereferenced.
        return png.value_or(engine::Picture{});
    }
    // The view pixel of a board cell's centre.
    Vec2 CellPixel(int x, int y) const {
        const auto& d = Device::Get();
        // The view is 2 * 9.5 * 16 / 9 * 0.5 = 16.89 world units high, so 800 pixels give about
        // 47.4 pixels per unit and the 450-pixel width shows 9.5 units. World y grows upwards and
        // pixel y downwards, hence the minus below.
        float ppu = static_cast<float>(d.screenHeight) / (2 * 9.5f * 16 / 9 * 0.5f);
        return {static_cast<float>(d.screenWidth) / 2 + DemoScene::CellX(x) * ppu,
                static_cast<float>(d.screenHeight) / 2 - DemoScene::CellY(y) * ppu};
    }

    App app;
    std::unique_ptr<desktop::SdlPlatform> platform;
    DemoScene demo;
};

TEST_F(SdlPlatformTest, DeviceScreenIsTheLetterboxedGameView) {
    app.Step();
    EXPECT_EQ(Device::Get().screenWidth, 450);
    EXPECT_EQ(Device::Get().screenHeight, 800);
    EXPECT_EQ(platform->View().x, 0);
    EXPECT_EQ(platform->View().y, 0);
}

// Frame times are kept only once asked for, one per frame, with the processor time inside the
// wall-clock time it took.
TEST_F(SdlPlatformTest, RecordedFrameTimesCountEveryFrameFromTheRequestOn) {
    app.Step();
    EXPECT_TRUE(platform->FrameTimes().empty());
    platform->RecordFrameTimes();
    for (int i = 0; i < 5; ++i)
        app.Step();
    ASSERT_EQ(platform->FrameTimes().size(), 5u);
    for (const auto& t : platform->FrameTimes()) {
        EXPECT_GT(t.wallMs, 0);
        EXPECT_GE(t.cpuMs, 0);
        EXPECT_LE(t.cpuMs, t.wallMs + 1.0);  // clocks of different steps
    }
}

TEST_F(SdlPlatformTest, BoardCellsShowTheirBlockColour) {
    app.Step();
    engine::Picture png = Shot();
    ASSERT_EQ(png.width, 450);
    ASSERT_EQ(png.height, 800);
    // Samples columns and rows 0, 4 and 8, nine cells in all. The expected colour is the sum of
    // the coordinates modulo 6: cell 8,4 gives 12 and so colour 0, cell 8,8 gives 16 and so colour
    // 4.
    for (int y = 0; y < 9; y += 4)
        for (int x = 0; x < 9; x += 4) {
            // Below the symbol: the block's body, nearest to its own colour of the six.
            Vec2 p = CellPixel(x, y);
            Color seen = png.At(static_cast<int>(p.x), static_cast<int>(p.y) + 16);
            EXPECT_EQ(NearestBlockColor(seen), (x + y) % 6) << "cell " << x << "," << y;
        }
}

}  // namespace

namespace {

// Pointer events as SDL delivers them, through the platform's event loop.
class SdlPlatformInputTest : public SdlPlatformTest {
  protected:
    void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's
    // pixels, so callers divide by 450 and 800.
    void PushFinger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 3;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlPlatformInputTest, MouseClickOnAButtonClicksIt) {
    app.Step();  // drawn once: the pointer acts on what is on screen
    // The HUD button sits at canvas (0, -560): view pixel (225, 750).
    PushMouse(SDL_MOUSEBUTTONDOWN, 225, 750);
    PushMouse(SDL_MOUSEBUTTONUP, 225, 750);
    app.RunFor(0.2);
    EXPECT_EQ(demo.hudClicks, 1);
}

TEST_F(SdlPlatformInputTest, TouchTapsAndMouseEventsMadeFromTouchCountOnce) {
    app.Step();
    PushFinger(SDL_FINGERDOWN, 225.f / 450, 750.f / 800);
    // SDL marks a mouse event it made from a touch with this id. The pairs are interleaved at the
    // same spot, so counting both would give two clicks.
    PushMouse(SDL_MOUSEBUTTONDOWN, 225, 750, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERUP, 225.f / 450, 750.f / 800);
    PushMouse(SDL_MOUSEBUTTONUP, 225, 750, SDL_TOUCH_MOUSEID);
    app.RunFor(0.6);
    EXPECT_EQ(demo.hudClicks, 1);
}

TEST_F(SdlPlatformInputTest, PressOnTheBoardReachesTheGameInput) {
    app.Step();
    PushMouse(SDL_MOUSEBUTTONDOWN, 200, 400);
    // Polling directly skips the app's step, so the test opens the input frame itself, before the
    // poll that records the press.
    Input::BeginFrame();
    ASSERT_TRUE(platform->PollEvents());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(200, 400));
}

TEST_F(SdlPlatformInputTest, QuitEventEndsTheRun) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(app.Step());
}

}  // namespace
