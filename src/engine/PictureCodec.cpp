/*
 * Converts between encoded image bytes and RGBA pictures with SDL_image. Read loads a file and
 * passes its bytes to Decode, whose surface FromSurface turns into a Picture. WritePng saves what
 * EncodePng produces, and EncodePng collects the PNG in memory through a stream of its own.
 * Failures are logged and answered with an empty optional, an empty string or false.
 */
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
    // RGBA32 names the byte order in memory, R first, on little- and big-endian machines alike.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // This function owns the surface it is given, and frees it even when the conversion failed.
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;
    std::optional<Picture> picture;
    // A picture that is empty or too large leaves the result unset, and the converted surface is
    // still freed below.
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= PictureCodec::kMaxSide &&
        rgba->h <= PictureCodec::kMaxSide) {
        picture.emplace();
        picture->width = rgba->w;
        picture->height = rgba->h;
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        picture->rgba.resize(row * static_cast<size_t>(rgba->h));
        SDL_LockSurface(rgba);
        // Copied row by row because a surface may pad its rows: at width 3 a row holds 12 bytes,
        // but the pitch may be 16.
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
    // The stream reads the string's own memory without a copy, so it must be finished with before
    // `bytes` goes away; loading ends within this call.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too. A null surface passes through
    // FromSurface as an empty result.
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

std::string PictureCodec::EncodePng(const Picture& picture) {
    // Widened before multiplying so that large sides do not overflow an int; a 3x2 picture needs
    // 24 bytes. Negative sides are refused by the test that follows.
    const size_t expected =
        static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        Log::Error("picture of " + std::to_string(picture.width) + "x" +
                   std::to_string(picture.height) + " has no pixels of its size");
        return {};
    }
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string png;
    // SDL_AllocRW leaves the callbacks for the caller to set, so all five are assigned before the
    // stream is used.
    SDL_RWops* sink = surface ? SDL_AllocRW() : nullptr;
    if (sink) {
        // A write-only stream that appends to `png`.
        sink->hidden.unknown.data1 = &png;
        // -1 is SDL's answer for a size that is not known.
        sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
        // Ignores the requested offset and reports the end of the data, since this stream can only
        // append.
        sink->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
        };
        sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        sink->write = [](SDL_RWops* rw, const void* bytes, size_t size, size_t count) -> size_t {
            static_cast<std::string*>(rw->hidden.unknown.data1)
                ->append(static_cast<const char*>(bytes), size * count);
            // SDL expects the number of items written, not of bytes.
            return count;
        };
        // Frees only the stream; `png` belongs to the enclosing function and outlives it.
        sink->close = [](SDL_RWops* rw) -> int {
            SDL_FreeRW(rw);
            return 0;
        };
        // The 1 closes the stream whether or not saving worked. Partial output is thrown away, so
        // that an empty string stands for failure.
        if (IMG_SavePNG_RW(surface, sink, 1) != 0)
            png.clear();
    }
    if (surface)
        SDL_FreeSurface(surface);
    // Also reached when the surface or the stream could not be created.
    if (png.empty())
        Log::Error(std::string("cannot encode a PNG: ") + SDL_GetError());
    return png;
}

bool PictureCodec::WritePng(const std::string& path, const Picture& picture) {
    const std::string png = EncodePng(picture);
    if (png.empty())
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a write that fails only now still shows in the check
    // below, as does a file that never opened.
    file.close();
    if (!file) {
        Log::Error("cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
