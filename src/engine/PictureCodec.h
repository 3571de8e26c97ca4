#pragma once
#include <optional>
#include <string>

#include "engine/Picture.h"

namespace engine {

// Reads and writes pictures through SDL2_image: PNG, JPEG, GIF, BMP and the other formats it
// knows are decoded to RGBA; pictures are written as PNG.
class PictureCodec {
  public:
    // The picture held by the bytes; none (logged) when they are no picture it can decode or
    // when it is larger than kMaxSide on a side.
    static std::optional<Picture> Decode(const std::string& bytes);
    // The picture in the file; none (logged) when it cannot be read or decoded.
    static std::optional<Picture> Read(const std::string& path);
    // The picture as PNG bytes; empty (logged) when its pixels do not match its size.
    static std::string EncodePng(const Picture& picture);
    // Writes the picture as PNG; false (logged) when its pixels do not match its size or the
    // file cannot be written.
    static bool WritePng(const std::string& path, const Picture& picture);

    static constexpr int kMaxSide = 8192;
};

}  // namespace engine
