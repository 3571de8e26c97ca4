/*
 * Composes a square icon from a rounded gradient tile and four blocks. Paint draws the tile,
 * copies its pixels into a Picture and then has Place blend each block over it.
 */
#include "desktop/LauncherIconArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/BlockArt.h"
#include "desktop/PixelCanvas.h"

namespace desktop {

namespace {

// Source-over of `block` onto `canvas` with its top left corner at (left, top).
void Place(const PixelCanvas& block, int left, int top, engine::Picture& canvas) {
    for (int y = 0; y < block.Height(); ++y)
        for (int x = 0; x < block.Width(); ++x) {
            const engine::Color over = block.At(x, y);
            // Four bytes per pixel, row by row. The index is not checked, so the block must lie
            // wholly within the canvas.
            const size_t i = (static_cast<size_t>(top + y) * static_cast<size_t>(canvas.width) +
                              static_cast<size_t>(left + x)) *
                             4;
            const engine::Color under = canvas.At(left + x, top + y);
            // Colours are not premultiplied, so the weighted sum is divided by the resulting
            // alpha, and a fully transparent result becomes zero. White at alpha 0.5 over opaque
            // black gives 0.5, stored as 128.
            const float a = over.a + under.a * (1 - over.a);
            auto channel = [&](float above, float below) {
                const float mixed =
                    a > 0 ? (above * over.a + below * under.a * (1 - over.a)) / a : 0;
                return static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
            };
            canvas.rgba[i] = channel(over.r, under.r);
            canvas.rgba[i + 1] = channel(over.g, under.g);
            canvas.rgba[i + 2] = channel(over.b, under.b);
            canvas.rgba[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
}

}  // namespace

engine::Picture LauncherIconArt::Paint(int size) {
    const float s = static_cast<float>(size);
    PixelCanvas tile(size, size);
    tile.Fill(PixelCanvas::RoundedRect(s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f, s * 0.2f),
              PixelCanvas::Vertical(engine::Color(0.20f, 0.29f, 0.56f, 1),
                                    engine::Color(0.09f, 0.13f, 0.30f, 1), 0, s));
    engine::Picture icon{size, size, tile.Pixels()};
    // Red, yellow, green and blue: the first four colours of the board.
    const int cell = static_cast<int>(std::lround(s * 0.34f));
    const int gap = std::max(1, static_cast<int>(std::lround(s * 0.03f)));
    // Centres the two-by-two group: size 100 gives cells of 34, a gap of 3 and left = 29 / 2 = 14,
    // so the blocks start at 14 and 51.
    const int left = (size - 2 * cell - gap) / 2;
    for (int i = 0; i < 4; ++i) {
        PixelCanvas block(cell, cell);
        BlockArt::Paint("Block" + std::to_string(i + 1), block);
        Place(block, left + (i % 2) * (cell + gap), left + (i / 2) * (cell + gap), icon);
    }
    return icon;
}

}  // namespace desktop
