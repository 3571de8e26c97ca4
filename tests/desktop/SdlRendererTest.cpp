#include "desktop/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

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
    std::vector<uint8_t> Pixels() const {
        const auto* px = static_cast<const uint8_t*>(surface->pixels);
        return std::vector<uint8_t>(px, px + surface->pitch * surface->h);
    }
    // The view's pixels as a renderer that draws the frame for the first time paints them.
    std::vector<uint8_t> Fresh() {
        desktop::SdlRenderer other(sdl);
        other.Draw(World::Get(), {0, 0, 450, 800}, Time::Now(), true);
        return Pixels();
    }
    static int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int largest = a.size() == b.size() ? 0 : 255;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            largest = std::max(largest, std::abs(int{a[i]} - int{b[i]}));
        return largest;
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

// What a frame shows does not depend on the layers kept painted: after the backdrop and the
// scene under a popup were kept from earlier frames, or painted again after a change, the
// view's pixels are those of a renderer that draws the frame for the first time (to a step of
// rounding: blending into a kept layer and into the view take different blit paths).
TEST_F(SdlRendererTest, KeptLayersShowWhatAFreshDrawShows) {
    demo.OpenPopup();
    app.RunFor(1.0);  // the popup has opened and its panel has faded in
    ASSERT_TRUE(Draw(true));
    ASSERT_TRUE(Draw(true));  // the scene under the panel is now kept painted
    const auto kept = Pixels();
    EXPECT_LE(LargestDifference(kept, Fresh()), 2);
    // A background cell and a block change: both layers are painted again.
    demo.board->Child(0)->localPosition.x += 0.3f;
    demo.board->Child(1)->localPosition.y += 0.3f;
    ASSERT_TRUE(Draw(true));
    ASSERT_TRUE(Draw(true));
    const auto repainted = Pixels();
    EXPECT_GT(LargestDifference(repainted, kept), 10);  // seen dimmed under the panel
    EXPECT_LE(LargestDifference(repainted, Fresh()), 2);
}

// A frame painted again only where it changed shows what the same frame painted whole shows,
// whatever changed: a block moving, turning, growing or going, a text changing, one appearing,
// a popup opening. (The whole frame comes from the same renderer with its kept pictures
// forgotten: a new renderer would start the popup's opening afresh.)
TEST_F(SdlRendererTest, FramesPaintedWhereTheyChangedShowWhatAFreshDrawShows) {
    ASSERT_TRUE(Draw(true));
    GameObject* scoreObject = World::Get().FindByName("Score");
    ASSERT_NE(scoreObject, nullptr);
    Text* score = scoreObject->GetComponent<Text>();
    ASSERT_NE(score, nullptr);
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"a block moves", [&] { demo.board->Child(1)->localPosition.y -= 0.45f; }},
        {"it moves on", [&] { demo.board->Child(1)->localPosition.y -= 0.45f; }},
        {"a block turns",
         [&] {
             demo.board->Child(3)->SetLocalEulerAngles({0, 0, 30});
         }},
        {"a block grows",
         [&] {
             demo.board->Child(5)->localScale = {1.4f, 1.4f, 1};
         }},
        {"a block goes", [&] { demo.board->Child(7)->SetActive(false); }},
        {"a text changes", [&] { score->text = "分数 <color=#d55e00>99999</color>"; }},
        {"a block comes back", [&] { demo.board->Child(7)->SetActive(true); }},
        {"a popup opens", [&] { demo.OpenPopup(); }},
        {"the popup has faded in", [&] { app.RunFor(1.0); }},
        {"a block moves under it", [&] { demo.board->Child(9)->localPosition.x += 0.3f; }},
    };
    for (const auto& step : steps) {
        step.change();
        Draw(true);
        const auto painted = Pixels();
        renderer->ForgetKeptLayers();
        Draw(true);
        EXPECT_LE(LargestDifference(painted, Pixels()), 2) << step.what;
    }
}

}  // namespace
