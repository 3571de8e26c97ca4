#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

// Writes RGBA pictures as PNG files (8-bit RGBA, deflate through zlib).
class PngWriter {
  public:
    // The PNG bytes of a `width`×`height` picture of R, G, B, A bytes row by row.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);
    // Writes the file; false (and an error line) when it cannot be written.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba);
};

}  // namespace desktop
