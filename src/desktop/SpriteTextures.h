#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "desktop/ArtPainter.h"
#include "desktop/ParticleBurst.h"

namespace desktop {

// The textures of the procedural sprites, painted once per name and pixel size and kept while
// they are used. Sprites are painted at their size at rest, so that most frames copy them 1:1
// (the cheap path of the software renderer); animations scale that picture. Sprites forecast
// to show soon are painted ahead on worker threads; a frame that meets one takes it painted.
class SpriteTextures {
  public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture of sprite `name` painted `width`×`height` pixels large (whole pixels).
    SDL_Texture* Sprite(const std::string& name, int width, int height);
    // Sprite `name` will soon be drawn `width`×`height` pixels large: it is painted ahead
    // unless its texture is there (which is then kept as used).
    void Forecast(const std::string& name, int width, int height);
    // An opaque rectangle of one colour, `width`×`height` pixels; drawn with an alpha, its
    // blend is far cheaper for the software renderer than filling a translucent rectangle.
    SDL_Texture* Solid(SDL_Color color, int width, int height);
    // Whether every pixel of a sprite's texture is opaque: copied at rest with no alpha, it
    // may then replace the pixels under it instead of blending over them (the same pixels).
    static bool Opaque(SDL_Texture* texture);
    // A white particle of the shape, to be tinted.
    SDL_Texture* Particle(ParticleBurst::Shape shape);
    // Drops the textures not used for a few seconds of frames.
    void EndFrame();

  private:
    struct Entry {
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    SDL_Texture* Upload(const ArtPainter::Picture& picture);
    SDL_Renderer* renderer_;
    ArtPainter painter_;
    std::unordered_map<std::string, Entry> cache_;
    uint64_t frame_ = 0;
};

}  // namespace desktop
