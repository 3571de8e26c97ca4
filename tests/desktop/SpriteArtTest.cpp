/*
 * Sprites are painted by name into small canvases and judged by measured colour and alpha, not
 * against stored pictures, so the art can be redrawn while it stays visible and distinguishable.
 * Mean alpha separates painted from empty, summed channel differences separate block colours, and
 * thresholded masks separate the symbols. BlockArt numbers its colours 0 to 5, while the matching
 * sprite names run from Block1 to Block6.
 */
#include "desktop/SpriteArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "desktop/BlockArt.h"

using desktop::PixelCanvas;
using desktop::SpriteArt;
using engine::Color;

namespace {

// Mean alpha of the canvas, from 0 for fully clear to 1 for fully opaque. The canvas needs at
// least one pixel, since the sum is divided by the area.
float Coverage(const PixelCanvas& c) {
    float sum = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            sum += c.At(x, y).a;
    return sum / static_cast<float>(c.Width() * c.Height());
}

TEST(SpriteArtTest, EveryNamedSpriteIsPaintedVisibly) {
    const char* names[] = {
        "Block1",       "Block2",      "Block3",      "Block4",      "Block5",
        "Block6",       "Ball",        "Stone",       "Collectable", "HorizontalBomb",
        "VerticalBomb", "Dynamite",    "ColorBomb",   "Ice",         "Tile",
        "Panel",        "Button",      "Star",        "StarOff",     "Coin",
        "Heart",        "Tick",        "Cross",       "Bar",         "BarFill",
        "LevelCurrent", "LevelPlayed", "LevelLocked", "Avatar0",     "Avatar1",
        "Game/Block3",  "Game/Ice",    "Clock",       "HeartOff",    "SoundOn",
        "SoundOff",     "MusicOn",     "MusicOff",    "VibrationOn", "VibrationOff",
        "HongbaoPanel", "OptionCard",  "CountTag",    "RecordRow",   "CashHudButton",
        "AddBadge",     "PiggyBank",   "CloseCross"};
    for (const char* name : names) {
        PixelCanvas c(48, 48);
        EXPECT_TRUE(SpriteArt::Paint(name, c)) << name;
        // On 48x48 pixels, 0.15 means that at least 346 fully opaque pixels, or more fainter ones,
        // must be there.
        EXPECT_GT(Coverage(c), 0.15f) << name;
    }
}

TEST(SpriteArtTest, UnknownNamesPaintATintableRectangleAndEmptyIsAHole) {
    PixelCanvas unknown(32, 32);
    EXPECT_FALSE(SpriteArt::Paint("NoSuchSprite", unknown));
    EXPECT_GT(Coverage(unknown), 0.8f);
    Color centre = unknown.At(16, 16);
    EXPECT_GT(std::min({centre.r, centre.g, centre.b}), 0.8f);  // white: the tint shows
    EXPECT_TRUE(SpriteArt::Stretches("NoSuchSprite"));
    PixelCanvas hole(32, 32);
    // "Empty" is a known name, so Paint answers true although it leaves each pixel clear; the
    // return value tells whether the name is known, not whether something shows.
    EXPECT_TRUE(SpriteArt::Paint("Empty", hole));
    EXPECT_EQ(Coverage(hole), 0);
}

TEST(SpriteArtTest, BlockColoursDifferAndIceIsTranslucent) {
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            Color a = desktop::BlockArt::BlockColor(i), b = desktop::BlockArt::BlockColor(j);
            EXPECT_GT(std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b), 0.4f)
                << i << " and " << j;
        }
    PixelCanvas ice(48, 48);
    SpriteArt::Paint("Ice", ice);
    EXPECT_LT(ice.At(30, 12).a, 0.9f);
    EXPECT_GT(ice.At(30, 12).a, 0.3f);
    EXPECT_GT(ice.At(24, 2).a, 0.6f) << "a frosty rim shows the cell is iced";
    // Over the middle the glass is nearly clear: every pair of block colours stays apart
    // under it (the two blues above all), by much of what tells them apart without ice.
    const Color glass = ice.At(24, 24);
    EXPECT_LT(glass.a, 0.3f);
    const auto under = [&](Color block) {
        // Ordinary "over" blending onto an opaque block: a glass channel of 0.8 at alpha 0.25 over
        // a block channel of 0.4 gives 0.2 + 0.3 = 0.5.
        return Color(glass.r * glass.a + block.r * (1 - glass.a),
                     glass.g * glass.a + block.g * (1 - glass.a),
                     glass.b * glass.a + block.b * (1 - glass.a), 1);
    };
    const auto distance = [](Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            Color a = desktop::BlockArt::BlockColor(i), b = desktop::BlockArt::BlockColor(j);
            // The glass adds the same amount to both colours, so it cancels out and their distance
            // shrinks by the factor 1 - glass.a. The 0.7 here therefore goes with the 0.3 alpha
            // limit above; change them together.
            EXPECT_GT(distance(under(a), under(b)), 0.7f * distance(a, b)) << i << " and " << j;
        }
}

TEST(SpriteArtTest, EachBlockColourCarriesADifferentSymbol) {
    // The symbols alone (light pixels) differ from block to block.
    std::vector<std::vector<bool>> masks;
    for (int i = 1; i <= 6; ++i) {
        PixelCanvas c(48, 48);
        SpriteArt::Paint("Block" + std::to_string(i), c);
        // This sample lies below the window scanned next and stands for the plain body colour that
        // symbol pixels are measured against.
        Color body = c.At(24, 44);
        std::vector<bool> mask;
        // The central 24x24 window gives 576 flags, row by row, so index k means the same pixel in
        // each mask.
        for (int y = 12; y < 36; ++y)
            for (int x = 12; x < 36; ++x) {
                Color p = c.At(x, y);
                mask.push_back(std::fabs(p.r - body.r) + std::fabs(p.g - body.g) +
                                   std::fabs(p.b - body.b) >
                               0.5f);
            }
        masks.push_back(mask);
    }
    for (size_t i = 0; i < masks.size(); ++i)
        for (size_t j = i + 1; j < masks.size(); ++j) {
            size_t differ = 0;
            for (size_t k = 0; k < masks[i].size(); ++k)
                differ += masks[i][k] != masks[j][k];
            // More than 40 of the 576 flags must differ, about 7 percent, so a few stray edge
            // pixels do not count as another symbol.
            EXPECT_GT(differ, 40u) << "Block" << i + 1 << " and Block" << j + 1;
        }
}

}  // namespace
