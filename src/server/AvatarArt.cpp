/*
 * Draws the same white head-and-shoulders figure on eight background colours and keeps the encoded
 * PNGs in memory. Png fills a static array through Face on its first call; later calls only pick
 * from it, so a returned reference stays good for the life of the program.
 */
#include "server/AvatarArt.h"

#include <array>

#include "engine/PictureCodec.h"

namespace server {

namespace {

std::string Face(const std::array<uint8_t, 3>& c) {
    std::vector<uint8_t> rgba(AvatarArt::kSize * AvatarArt::kSize * 4);
    constexpr int kSize = AvatarArt::kSize;
    const int mid = kSize / 2;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int dx = x - mid, dy = y - mid;
            // With kSize 64 the centre is (32, 32), so the head is a circle of radius 14 around
            // (32, 24). Halving dx squared widens the shoulders to about 28 on each side of (32,
            // 58), and the bottom edge cuts them off.
            const int head = (dx * dx) + (dy + 8) * (dy + 8);        // head circle
            const int body = (dx * dx) / 2 + (dy - 26) * (dy - 26);  // shoulders
            const bool face = head < 14 * 14 || body < 20 * 20;
            uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = face ? 255 : c[0];
            p[1] = face ? 255 : c[1];
            p[2] = face ? 255 : c[2];
            p[3] = 255;
        }
    return engine::PictureCodec::EncodePng(engine::Picture{kSize, kSize, std::move(rgba)});
}

}  // namespace

const std::string& AvatarArt::Png(int n) {
    static const std::array<std::string, kColours> pictures = [] {
        const std::array<std::array<uint8_t, 3>, kColours> colours = {{{233, 87, 63},
                                                                       {246, 187, 66},
                                                                       {140, 193, 82},
                                                                       {55, 188, 155},
                                                                       {59, 175, 218},
                                                                       {74, 137, 220},
                                                                       {150, 122, 220},
                                                                       {215, 112, 173}}};
        std::array<std::string, kColours> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = Face(colours[i]);
        return out;
    }();
    // The remainder keeps the sign of `n`, so kColours is added before the second one: -1 gives
    // -1, then 7, the last picture, and 8 gives 0.
    return pictures[static_cast<size_t>((n % kColours + kColours) % kColours)];
}

}  // namespace server
