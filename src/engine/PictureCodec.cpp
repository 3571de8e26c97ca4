#include "engine/PictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace {

// The surface's pixels as RGBA bytes.
std::optional<Picture> FromSurface(SDL_Surface* loaded) {
    if (!loaded)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;
    std::optional<Picture> picture;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= PictureCodec::kMaxSide &&
        rgba->h <= PictureCodec::kMaxSide) {
        picture.emplace();
        picture->width = rgba->w;
        picture->height = rgba->h;
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        picture->rgba.resize(row * static_cast<size_t>(rgba->h));
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(picture->rgba.data() + row * static_cast<size_t>(y),
                        static_cast<const uint8_t*>(rgba->pixels) +
                            static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                        row);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace

std::optional<Picture> PictureCodec::Decode(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::optional<Picture> picture = FromSurface(source ? IMG_Load_RW(source, 1) : nullptr);
    if (!picture)
        Log::Warn("picture of " + std::to_string(bytes.size()) + " bytes cannot be decoded");
    return picture;
}

std::optional<Picture> PictureCodec::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warn("picture " + path + " cannot be read");
        return std::nullopt;
    }
    return Decode(std::string(std::istreambuf_iterator<char>(file), {}));
}

bool PictureCodec::WritePng(const std::string& path, const Picture& picture) {
    const size_t expected =
        static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        Log::Error("picture for " + path + " has no pixels of its size");
        return false;
    }
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (surface)
        SDL_FreeSurface(surface);
    if (!written)
        Log::Error("cannot write " + path + ": " + SDL_GetError());
    return written;
}

}  // namespace engine
