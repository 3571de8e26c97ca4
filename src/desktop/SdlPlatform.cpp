/*
 * Runs the game's window on SDL: picks a renderer, turns mouse and touch events into pointer
 * calls, and draws and paces frames. PollEvents comes first in a frame: it refreshes the view
 * rectangle, which the pointer mapping and Render then use, and starts the frame's clock, which
 * Render stops. Window and device events only set exposed_, and the next Render turns that into a
 * forced redraw. If no renderer could be made, renderer_ stays null and PollEvents, Render and
 * Screenshot return early.
 */
#include "desktop/SdlPlatform.h"

#include <time.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "desktop/RendererChoice.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PictureCodec.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace desktop {

SdlPlatform::SdlPlatform(int width, int height, const std::string& title) {
    // Touch is handled as touch; no mouse events made up from it (they would double every tap).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it is set before there is a renderer to
    // make one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("SDL: ") + SDL_GetError());
        return;
    }
    const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as unset, so the choice below is still made.
    if (forced && !*forced)
        forced = nullptr;
    bool software =
        forced ? SDL_strcasecmp(forced, "software") == 0 : RendererChoice::GlIsSurelySoftware();
    if (!OpenWindow(title, width, height, software))
        return;
    if (!software && !forced) {
        // GL is asked what draws it; a software rasteriser gives way to SDL's renderer.
        const std::string gl = GlRendererName();
        if (RendererChoice::IsSoftwareRasteriser(gl)) {
            engine::Log::Debug("GL draws in software (" + gl + "): SDL's software renderer");
            CloseWindow();
            software = true;
            // The window is made anew along with its renderer, so that it is created with the hint
            // OpenWindow sets for software drawing.
            if (!OpenWindow(title, width, height, software))
                return;
        }
    }
    renderer2d_ = std::make_unique<SdlRenderer>(renderer_);
    UpdateView();
}

bool SdlPlatform::OpenWindow(const std::string& title, int width, int height, bool software) {
    // SDL's software renderer draws into the window's own pixels; without this hint SDL would
    // set up GL behind the window to show them, which is what the choice avoids.
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(90, width), std::max(160, height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        engine::Log::Error(std::string("SDL window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    renderer_ = SDL_CreateRenderer(window_, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    // The window stays open on this path; the destructor's CloseWindow destroys it, and Ok() goes
    // by renderer_ alone.
    if (!renderer_) {
        engine::Log::Error(std::string("SDL renderer: ") + SDL_GetError());
        return false;
    }
    return true;
}

// The renderer goes before the window it draws into. Nulling both pointers makes a second call
// harmless. Once renderer2d_ exists it must be reset first, as the destructor does, because it
// destroys textures of this renderer.
void SdlPlatform::CloseWindow() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
}

std::string SdlPlatform::GlRendererName() const {
    SDL_RendererInfo info{};
    // SDL's GL renderers have names starting with "opengl" ("opengles2" too), hence the prefix
    // test. A GL string can be read only with a context current, so without one the answer is "".
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name ||
        std::string_view(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext())
        return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SdlPlatform::~SdlPlatform() {
    renderer2d_.reset();
    CloseWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::UpdateView() {
    if (!renderer_)
        return;
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    view_ = ViewLayout::Fit(outputW_, outputH_);
    const auto& device = engine::Device::Get();
    // Device is told only of a real change, though this runs on every poll.
    if (device.screenWidth != view_.w || device.screenHeight != view_.h)
        engine::Device::SetScreenSize(view_.w, view_.h);
}

bool SdlPlatform::ToView(float windowX, float windowY, engine::Vec2* out) const {
    int ww = 1, wh = 1;
    // With a window 400 points wide and an output of 800 pixels, x = 100 becomes pixel 200, and a
    // view starting at 50 makes it 150. The point is written even when it lies outside the view,
    // which releases and moves rely on.
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse coordinates are in window points; the output may have more pixels (high DPI).
    float px = windowX * static_cast<float>(outputW_) / static_cast<float>(std::max(1, ww));
    float py = windowY * static_cast<float>(outputH_) / static_cast<float>(std::max(1, wh));
    *out = {px - static_cast<float>(view_.x), py - static_cast<float>(view_.y)};
    return view_.Contains(px, py);
}

namespace {

// Now, in wall-clock and this thread's processor milliseconds.
SdlPlatform::FrameTime Clocks() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return {static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
                static_cast<double>(SDL_GetPerformanceFrequency()),
            static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6};
}

}  // namespace

bool SdlPlatform::PollEvents() {
    if (!renderer_)
        return false;
    // Taken before any input is handled, so that the recorded time includes it.
    if (recording_)
        frameStart_ = Clocks();
    UpdateView();
    const engine::World& world = engine::World::Get();
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        engine::Vec2 p;
        switch (e.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // Painted textures lost their pixels (Android after a pause, Direct3D).
                renderer2d_->ForgetKeptLayers();
                exposed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    UpdateView();
                exposed_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    ToView(static_cast<float>(e.button.x), static_cast<float>(e.button.y), &p))
                    router_.Down(renderer2d_->Layout(), world, p);
                break;
            case SDL_MOUSEBUTTONUP:
                // Unlike a press, a release counts outside the view too; otherwise a drag ending
                // on the bars would leave the pointer held down.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    ToView(static_cast<float>(e.button.x), static_cast<float>(e.button.y), &p);
                    router_.Up(renderer2d_->Layout(), world, p);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    ToView(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), &p);
                    router_.Move(p);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                // SDL gives finger positions as 0..1 of the window, while ToView expects window
                // points: 0.5 in a 400-point window is 200.
                const float wx = e.tfinger.x * static_cast<float>(ww);
                const float wy = e.tfinger.y * static_cast<float>(wh);
                const bool inside = ToView(wx, wy, &p);
                // The first finger to land inside the view becomes the pointer, and others are
                // ignored until it lifts. Its release is accepted anywhere, like the mouse's.
                if (e.type == SDL_FINGERDOWN && finger_ < 0 && inside) {
                    finger_ = e.tfinger.fingerId;
                    router_.Down(renderer2d_->Layout(), world, p);
                } else if (e.tfinger.fingerId == finger_) {
                    if (e.type == SDL_FINGERUP) {
                        finger_ = -1;
                        router_.Up(renderer2d_->Layout(), world, p);
                    } else {
                        router_.Move(p);
                    }
                }
                break;
            }
            default:
                break;
        }
    }
    return keepRunning;
}

void SdlPlatform::Render(engine::World& world) {
    if (!renderer_)
        return;
    SDL_Rect view{view_.x, view_.y, view_.w, view_.h};
    // An unchanged frame is neither drawn nor presented: a still board costs almost nothing.
    if (renderer2d_->Draw(world, view, engine::Time::Now(), exposed_ || alwaysDraw_))
        renderer2d_->Present(exposed_);
    // Cleared only after Present, which needs it to show the whole window rather than just the
    // changed parts.
    exposed_ = false;
    // A zero start means no PollEvents has timed this frame, as when recording was switched on in
    // between. The start is reset below so that one poll yields at most one entry.
    if (recording_ && frameStart_.wallMs > 0) {
        const FrameTime end = Clocks();
        frameTimes_.push_back({end.wallMs - frameStart_.wallMs, end.cpuMs - frameStart_.cpuMs});
        frameStart_ = {};
    }
    if (paced_)
        Pace();
}

// Keeps a running deadline, nextFrame_, that moves on by a sixtieth of a second per call instead
// of being set from the current time, so small delays do not add up. A call 10 ms past the
// deadline moves it 16.67 ms on and sleeps the remaining 6 ms; a later one skips the sleep and
// catches up. Beyond four steps the deadline restarts from now, or a long stall would be followed
// by a burst of unpaced frames.
void SdlPlatform::Pace() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t step = freq / 60;
    uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrame_ == 0 || now > nextFrame_ + step * 4)
        nextFrame_ = now;  // first frame, or far behind (a stall): start afresh
    nextFrame_ += step;
    if (now < nextFrame_) {
        // Sleep to the next frame: an idle game costs almost no processor time.
        const uint64_t waitMs = (nextFrame_ - now) * 1000 / freq;
        if (waitMs > 0)
            SDL_Delay(static_cast<Uint32>(waitMs));
    }
}

bool SdlPlatform::Screenshot(engine::World& world, const std::string& path) {
    if (!renderer_)
        return false;
    SDL_Rect view{view_.x, view_.y, view_.w, view_.h};
    // Forced, so that the pixels are drawn even if nothing changed, and read back before any
    // present, after which SDL no longer guarantees the back buffer's contents.
    renderer2d_->Draw(world, view, engine::Time::Now(), true);
    std::vector<uint8_t> pixels(static_cast<size_t>(view.w) * static_cast<size_t>(view.h) * 4);
    // Reading only the view's rectangle leaves the bars out; rows are packed at four bytes a
    // pixel, matching the buffer's size.
    if (SDL_RenderReadPixels(renderer_, &view, SDL_PIXELFORMAT_RGBA32, pixels.data(), view.w * 4) !=
        0) {
        engine::Log::Error(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    // The window has no transparency: every pixel is opaque.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // The pixels are moved into the picture, so the buffer must not be used after this.
    return engine::PictureCodec::WritePng(path, engine::Picture{view.w, view.h, std::move(pixels)});
}

}  // namespace desktop
