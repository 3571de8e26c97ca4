#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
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
    // One of these textures drawn whole at `width`×`height` pixels. On SDL's software
    // renderer, which scales a picture anew in every copy of it (into a buffer of its own),
    // a small picture is a copy scaled once just as SDL scales it, so drawing it shows the same
    // pixels for the cost of a copy at size; otherwise the texture itself.
    SDL_Texture* AtSize(SDL_Texture* texture, int width, int height);
    // Whether the renderer is SDL's software renderer, which draws into surfaces in memory.
    static bool Software(SDL_Renderer* renderer);
    // Drops the textures not used for a few seconds of frames.
    void EndFrame();

  private:
    struct Entry {
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    SDL_Texture* Upload(const ArtPainter::Picture& picture);
    // A new texture of `source`'s pixels scaled to `width`×`height`, or null.
    SDL_Texture* Scale(SDL_Texture* source, int width, int height);
    SDL_Renderer* renderer_;
    // Textures are made streaming on the software renderer, so that their pixels can be read.
    bool software_;
    ArtPainter painter_;
    std::unordered_map<std::string, Entry> cache_;
    // Scaled copies by source and size, kept only while an animation draws them: always
    // dropped long before their source is.
    std::map<std::tuple<SDL_Texture*, int, int>, Entry> scaled_;
    uint64_t frame_ = 0;
};

}  // namespace desktop
