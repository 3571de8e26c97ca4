#include "desktop/SpriteTextures.h"
#include "desktop/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "desktop/PixelCanvas.h"
#include "engine/RuntimeSprites.h"

namespace desktop {

namespace {
constexpr uint64_t kKeepFrames = 600;
// A picture of half a million pixels or more (a scene's background, the map's grounds) goes
// after two seconds unused: a scene left behind gives its memory back soon, and the scenes
// that show such pictures announce them to be painted ahead when they open again.
constexpr uint64_t kKeepLargeFrames = 120;
constexpr int64_t kLargePixels = 512 * 1024;
// Scaled copies serve an animation's frames; half a second is long enough for them. Only
// small pictures (particles, tiles squashed as they land) come back at the same sizes; a big
// one (a popup growing as it opens) passes through each size once and is left to SDL.
constexpr uint64_t kKeepScaledFrames = 30;
constexpr int kMaxScaledPixels = 128 * 128;
static_assert(kKeepScaledFrames < kKeepLargeFrames && kKeepScaledFrames < kKeepFrames,
              "a scaled copy must not outlive its source");

constexpr int kMaxSide = 2048;

// The user data that marks an opaque texture.
char opaqueMark;

// Workers for painting ahead: a few, leaving a core to the frame.
int PainterThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u)) - 1;
}

std::string Key(const std::string& name, int width, int height) {
    return name + '@' + std::to_string(width) + 'x' + std::to_string(height);
}
}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer)
    : renderer_(renderer), software_(Software(renderer)), painter_(PainterThreads()) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : scaled_)
        SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : cache_)
        SDL_DestroyTexture(entry.texture);
}

bool SpriteTextures::Software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::string_view(info.name) == "software";
}

SDL_Texture* SpriteTextures::Upload(const ArtPainter::Picture& picture) {
    // Kept in the software renderer's own order (ARGB, like the window's pixels), so that
    // blending a sprite takes SDL's fast path instead of a conversion per pixel.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          picture.width, picture.height);
    if (!texture)
        return nullptr;
    SDL_UpdateTexture(texture, nullptr, picture.words.data(), picture.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureUserData(texture, picture.opaque ? &opaqueMark : nullptr);
    return texture;
}

bool SpriteTextures::Opaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &opaqueMark;
}

SDL_Texture* SpriteTextures::Sprite(const std::string& name, int width, int height) {
    const int w = std::clamp(width, 1, kMaxSide), h = std::clamp(height, 1, kMaxSide);
    std::string key = Key(name, w, h);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        std::optional<ArtPainter::Picture> ahead = painter_.Take(key);
        const ArtPainter::Picture picture =
            ahead ? std::move(*ahead) : painter_.PaintNow(name, w, h);
        it = cache_.emplace(key, Entry{Upload(picture), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void SpriteTextures::Forecast(const std::string& name, int width, int height) {
    const int w = std::clamp(width, 1, kMaxSide), h = std::clamp(height, 1, kMaxSide);
    std::string key = Key(name, w, h);
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return;
    }
    // A picture made at run time is read on this thread only.
    if (!engine::RuntimeSprites::Find(name))
        painter_.Ask(key, name, w, h);
}

SDL_Texture* SpriteTextures::Solid(SDL_Color color, int width, int height) {
    const int w = std::clamp(width, 1, kMaxSide), h = std::clamp(height, 1, kMaxSide);
    // The colour's alpha is left out, so it must be applied when drawing. Red 255, green 128, blue
    // 0 packs to 0xFF8000, and the key begins "#solid16744448".
    const uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    std::string key =
        "#solid" + std::to_string(rgb) + '@' + std::to_string(w) + 'x' + std::to_string(h);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        // No alpha channel: blended with the texture's alpha only.
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (texture) {
            std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), rgb);
            SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        it = cache_.emplace(key, Entry{texture, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* SpriteTextures::Particle(ParticleBurst::Shape shape) {
    const std::string key = "#particle" + std::to_string(static_cast<int>(shape));
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        PixelCanvas canvas(32, 32);
        switch (shape) {
            case ParticleBurst::Shape::Square:
                canvas.Fill(PixelCanvas::RoundedRect(3, 3, 26, 26, 6), engine::Color());
                break;
            case ParticleBurst::Shape::Circle:
                canvas.Fill(
                    PixelCanvas::Circle(16, 16, 13),
                    PixelCanvas::Radial(engine::Color(), engine::Color(1, 1, 1, 0.5f), 16, 16, 13));
                break;
            case ParticleBurst::Shape::Spark:
                canvas.Fill(PixelCanvas::Star(16, 16, 15, 4, 4, 0), engine::Color());
                break;
        }
        it = cache_.emplace(key, Entry{Upload(ArtPainter::FromCanvas(std::move(canvas))), frame_})
                 .first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* SpriteTextures::AtSize(SDL_Texture* texture, int width, int height) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (!software_ || !texture || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 ||
        (w == width && h == height) || width < 1 || height < 1 ||
        static_cast<long>(width) * height > kMaxScaledPixels ||
        access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888)
        return texture;
    const auto key = std::make_tuple(texture, width, height);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        SDL_Texture* scaled = Scale(texture, width, height);
        if (!scaled)
            return texture;
        it = scaled_.emplace(key, Entry{scaled, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* SpriteTextures::Scale(SDL_Texture* source, int width, int height) {
    int w = 0, h = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &w, &h);
    SDL_Texture* scaled = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height);
    void *from = nullptr, *to = nullptr;
    int fromPitch = 0, toPitch = 0;
    if (!scaled || SDL_LockTexture(source, nullptr, &from, &fromPitch) != 0) {
        if (scaled)
            SDL_DestroyTexture(scaled);
        return nullptr;
    }
    bool done = false;
    if (SDL_LockTexture(scaled, nullptr, &to, &toPitch) == 0) {
        // The smooth stretch SDL's software renderer applies to a texture scaled in a copy.
        SDL_Surface* a =
            SDL_CreateRGBSurfaceWithFormatFrom(from, w, h, 32, fromPitch, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to, width, height, 32, toPitch,
                                                            SDL_PIXELFORMAT_ARGB8888);
        done = a && b && SDL_SoftStretchLinear(a, nullptr, b, nullptr) == 0;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        SDL_UnlockTexture(scaled);
    }
    SDL_UnlockTexture(source);
    if (!done) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(scaled, blend);
    // A turned copy is smoothed as its source would be.
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(source, &scaleMode);
    SDL_SetTextureScaleMode(scaled, scaleMode);
    SDL_SetTextureUserData(scaled, SDL_GetTextureUserData(source));
    return scaled;
}

void SpriteTextures::EndFrame() {
    ++frame_;
    painter_.EndFrame();
    EvictUnusedTextures(scaled_, frame_, kKeepScaledFrames);
    EvictUnusedTextures(cache_, frame_, kKeepFrames, kKeepLargeFrames, kLargePixels);
}

}  // namespace desktop
