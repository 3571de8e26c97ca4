#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/PointerRouter.h"
#include "desktop/SdlRenderer.h"
#include "desktop/ViewLayout.h"
#include "engine/Platform.h"

namespace desktop {

// The desktop platform: an SDL2 window (portrait, resizable, the game view letterboxed at
// 9:16), mouse and touch routed to UI buttons or to engine::Input in game-view pixels, the
// device screen size kept equal to the game view, the world drawn every frame, and, when paced,
// frames held to 60 per second with the thread asleep in between. It draws with GL where a
// GPU does, with SDL's software renderer where GL would be a software rasteriser
// (RendererChoice); SDL_RENDER_DRIVER, when set, decides instead.
class SdlPlatform : public engine::Platform {
  public:
    SdlPlatform(int width, int height, const std::string& title = "Tapstack");
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False when the window could not be opened (the reason is logged).
    bool Ok() const { return renderer_ != nullptr; }
    // Paced: real-time 60 Hz; unpaced: as fast as frames come (scripted runs).
    void SetPaced(bool paced) { paced_ = paced; }
    // Draws and presents every frame, also those that look like the last one (frame-cost
    // measurements).
    void SetAlwaysDraw(bool always) { alwaysDraw_ = always; }

    // Records how long each frame takes from here on (input, update, drawing and present; the
    // pacing's sleep left out), in wall-clock and processor milliseconds.
    void RecordFrameTimes() { recording_ = true; }
    struct FrameTime {
        double wallMs = 0;
        double cpuMs = 0;
    };
    const std::vector<FrameTime>& FrameTimes() const { return frameTimes_; }

    bool PollEvents() override;
    void Render(engine::World& world) override;
    // Draws the world once more and writes the game view as a PNG; false on failure.
    bool Screenshot(engine::World& world, const std::string& path);
    const ViewLayout& View() const { return view_; }
    const DrawList& Layout() const { return renderer2d_->Layout(); }

  private:
    // Opens the window and its renderer (SDL's software one, or the best SDL has); false on
    // failure (logged).
    bool OpenWindow(const std::string& title, int width, int height, bool software);
    void CloseWindow();
    // The GL renderer's name (GL_RENDERER) when the renderer draws with GL, else "".
    std::string GlRendererName() const;
    void UpdateView();
    // A window point (mouse coordinates) in game-view pixels; false outside the view.
    bool ToView(float windowX, float windowY, engine::Vec2* out) const;
    void Pace();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer2d_;
    PointerRouter router_;
    ViewLayout view_;
    int outputW_ = 1, outputH_ = 1;
    bool paced_ = true;
    bool alwaysDraw_ = false;
    uint64_t nextFrame_ = 0;
    int64_t finger_ = -1;  // the touch that acts as the pointer
    bool exposed_ = true;  // the window needs a full redraw (shown, resized)
    bool recording_ = false;
    FrameTime frameStart_;
    std::vector<FrameTime> frameTimes_;
};

}  // namespace desktop
