#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "desktop/SdlRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"

using app::CommandLine;
using app::ScriptDriver;

namespace {

// The game's own scenes drawn frame by frame through the SDL renderer on a software surface,
// as the window draws them: each frame, painted again only where it changed over the kept
// layers, must show what the same frame painted whole shows.
class GameSceneFramesTest : public ::testing::TestWithParam<SDL_Point> {
  protected:
    // A window's renderer on a software surface.
    struct Target {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* sdl = nullptr;
        std::unique_ptr<desktop::SdlRenderer> renderer;
        ~Target() {
            renderer.reset();
            if (sdl)
                SDL_DestroyRenderer(sdl);
            if (surface)
                SDL_FreeSurface(surface);
        }
        std::vector<uint8_t> Draw(bool whole) {
            if (whole)
                renderer->ForgetKeptLayers();
            renderer->Draw(engine::World::Get(), {0, 0, surface->w, surface->h},
                           engine::Time::Now(), false);
            const auto* px = static_cast<const uint8_t*>(surface->pixels);
            return {px, px + static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h)};
        }
    };
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tapstack-frames-" + std::to_string(std::random_device{}()));
        args_ = {"tapstack", "script", "--data-dir", dir_.string(), "--seed", "3"};
        for (auto& a : args_)
            argv_.push_back(a.data());
        commandLine_ = std::make_unique<CommandLine>(static_cast<int>(argv_.size()), argv_.data());
        driver_ = std::make_unique<ScriptDriver>(*commandLine_);
        for (Target* t : {&kept_, &whole_}) {
            t->surface = SDL_CreateRGBSurfaceWithFormat(0, GetParam().x, GetParam().y, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(t->surface, nullptr);
            t->sdl = SDL_CreateSoftwareRenderer(t->surface);
            ASSERT_NE(t->sdl, nullptr);
            t->renderer = std::make_unique<desktop::SdlRenderer>(t->sdl);
        }
    }
    void TearDown() override {
        driver_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // Draws the frame as the window does, painted again only where it changed over the kept
    // layers, and whole by a second renderer that has seen the same frames (so popups open
    // alike in both); the largest difference of a colour byte between the two pictures.
    int PaintedAgainstWhole() {
        const auto painted = kept_.Draw(false), whole = whole_.Draw(true);
        int largest = painted.size() == whole.size() ? 0 : 255;
        for (size_t i = 0; i < std::min(painted.size(), whole.size()); ++i)
            largest = std::max(largest, std::abs(int{painted[i]} - int{whole[i]}));
        return largest;
    }
    std::filesystem::path dir_;
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    std::unique_ptr<CommandLine> commandLine_;
    std::unique_ptr<ScriptDriver> driver_;
    Target kept_, whole_;
};

// Level 1 opens on its goals popup: the board and the HUD (the settings gear among it) go dim
// under the popup's dark panel while it fades in, stand still under it, and come back as the
// popup closes by itself and shrinks away; then the board plays.
TEST_P(GameSceneFramesTest, TheGoalsPopupOverTheGameSceneShowsWhatAWholeFrameShows) {
    ASSERT_FALSE(driver_->Execute("level 1").contains("error"));
    bool opened = false;
    for (int frame = 0; frame < 75; ++frame) {
        driver_->Execute("advance 0.04");
        opened |= driver_->Execute("state").dump().find("LevelGoalsPopup") != std::string::npos;
        ASSERT_LE(PaintedAgainstWhole(), 2) << "frame " << frame;
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(driver_->Execute("state").dump().find("LevelGoalsPopup"), std::string::npos);
    // Then a group is blasted and the tiles above it fall into its place.
    ASSERT_FALSE(driver_->Execute("tap 0 6").contains("error"));
    for (int frame = 0; frame < 25; ++frame) {
        driver_->Execute("advance 0.04");
        ASSERT_LE(PaintedAgainstWhole(), 2) << "frame " << frame << " after the tap";
    }
}

INSTANTIATE_TEST_SUITE_P(ViewSizes, GameSceneFramesTest,
                         ::testing::Values(SDL_Point{360, 640}, SDL_Point{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
