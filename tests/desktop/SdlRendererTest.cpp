#include "desktop/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/DemoScene.h"
#include "engine/App.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"

using namespace engine;

namespace {

// The renderer on a software surface: no window needed.
class SdlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<desktop::SdlRenderer>(sdl);
        demo.Build();
        app.Step();
    }
    void TearDown() override {
        renderer.reset();
        if (sdl)
            SDL_DestroyRenderer(sdl);
        if (surface)
            SDL_FreeSurface(surface);
    }
    bool Draw(bool force = false) {
        return renderer->Draw(World::Get(), {0, 0, 450, 800}, Time::Now(), force);
    }
    App app;
    DemoScene demo;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<desktop::SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, AnUnchangedFrameIsNotDrawnAgain) {
    EXPECT_TRUE(Draw());
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(Draw(true));  // forced: a screenshot, a window shown again
    demo.board->Child(1)->localPosition.y += 0.5f;
    EXPECT_TRUE(Draw());
    EXPECT_FALSE(Draw());
    demo.hudButton->gameObject->Find("Label")->GetComponent<Text>()->text = "关闭";
    EXPECT_TRUE(Draw());
}

TEST_F(SdlRendererTest, BlocksAreDrawnOnTheSurface) {
    ASSERT_TRUE(Draw());
    // The view's centre lies on the board: some pixel there has a block's strong colour.
    const auto* px = static_cast<const uint8_t*>(surface->pixels);
    int saturated = 0;
    for (int y = 350; y < 450; ++y)
        for (int x = 175; x < 275; ++x) {
            const uint8_t* p = px + y * surface->pitch + x * 4;
            int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
            saturated += hi - lo > 80;
        }
    EXPECT_GT(saturated, 2000);
}

}  // namespace
