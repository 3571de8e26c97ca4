/*
 * Draws one circle texture through two software renderers and compares the surfaces byte for byte.
 * One side lets SDL scale the texture during the copy, the other first asks AtSize for a texture
 * of the size drawn. Each case repaints both surfaces with the same pattern, so a difference can
 * only come from the copy just made.
 */
#include "desktop/SpriteTextures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Two software renderers on surfaces of the same background, so that one copy can be drawn
// through each and the pictures compared byte for byte.
class SpriteTexturesTest : public ::testing::Test {
  protected:
    static constexpr int kSide = 96;
    struct Target {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* sdl = nullptr;
        // The renderer draws on the surface, so it goes first. The null checks cover a SetUp that
        // stopped halfway.
        ~Target() {
            if (sdl)
                SDL_DestroyRenderer(sdl);
            if (surface)
                SDL_FreeSurface(surface);
        }
    };
    void SetUp() override {
        for (Target* t : {&plain_, &sized_}) {
            t->surface =
                SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(t->surface, nullptr);
            t->sdl = SDL_CreateSoftwareRenderer(t->surface);
            ASSERT_NE(t->sdl, nullptr);
        }
    }
    // Both pictures start as the same opaque pattern.
    void Paint() {
        for (Target* t : {&plain_, &sized_}) {
            auto* px = static_cast<uint32_t*>(t->surface->pixels);
            // The unsigned product wraps at 32 bits and the shift leaves 24, so the alpha byte
            // stays 0xff: i = 1 gives 0xff9e3779. A varied background shows up blending errors
            // that a flat one could hide.
            for (int i = 0; i < kSide * kSide; ++i)
                px[i] = 0xff000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        }
    }
    bool Same() const {
        // Both surfaces have the same size and format, so one pitch serves for the two.
        return std::memcmp(plain_.surface->pixels, sized_.surface->pixels,
                           static_cast<size_t>(plain_.surface->pitch) * kSide) == 0;
    }
    Target plain_, sized_;
};

// A copy made at the size drawn shows what SDL shows when it scales the texture in the copy:
// larger and smaller, straight and turned, tinted and faded, cut by a clip when turned, and
// reaching over the picture's edges.
TEST_F(SpriteTexturesTest, ACopyAtTheSizeDrawnShowsWhatTheScaledCopyShows) {
    // Locals of the test body, so they are gone before the fixture's targets destroy the
    // renderers.
    desktop::SpriteTextures plainTextures(plain_.sdl), sizedTextures(sized_.sdl);
    ASSERT_TRUE(desktop::SpriteTextures::Software(plain_.sdl));
    SDL_Texture* plain = plainTextures.Particle(desktop::ParticleBurst::Shape::Circle);
    SDL_Texture* original = sizedTextures.Particle(desktop::ParticleBurst::Shape::Circle);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(original, nullptr);
    struct Case {
        SDL_FRect dst;
        double angle;
        SDL_Color tint;
        bool clipped;
    };
    const Case cases[] = {
        {{10.3f, 12.7f, 47.6f, 47.6f}, 0, {255, 255, 255, 255}, false},
        {{20.5f, 4.2f, 9.9f, 13.1f}, 0, {200, 90, 40, 180}, false},
        {{-6.4f, 30.8f, 40.2f, 22.5f}, 0, {255, 255, 255, 120}, false},
        {{30.1f, 30.1f, 18.7f, 18.7f}, 37.5, {255, 220, 80, 200}, false},
        {{40.9f, 8.3f, 70.2f, 31.4f}, 201.0, {90, 160, 255, 255}, true},
        {{70.6f, 70.2f, 40.0f, 40.0f}, 299.3, {255, 255, 255, 90}, true},
    };
    const SDL_Rect clip{25, 20, 50, 45};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.dst.x << "," << c.dst.y << " size " << c.dst.w
                                        << "x" << c.dst.h << " turned " << c.angle);
        Paint();
        // Whole pixels, cut and not rounded: 47.6 asks for 47, and 9.9 by 13.1 for 9 by 13.
        SDL_Texture* sized =
            sizedTextures.AtSize(original, static_cast<int>(c.dst.w), static_cast<int>(c.dst.h));
        // If the original came back, SDL would scale on both sides and the comparison would prove
        // nothing.
        ASSERT_NE(sized, original);
        int w = 0, h = 0;
        SDL_QueryTexture(sized, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, static_cast<int>(c.dst.w));
        EXPECT_EQ(h, static_cast<int>(c.dst.h));
        EXPECT_EQ(sizedTextures.AtSize(original, w, h), sized) << "made once";
        for (auto [target, texture] : {std::pair{&plain_, plain}, std::pair{&sized_, sized}}) {
            // Clip, colour and alpha stay set between draws, so each case sets them all; a null
            // clip removes the last one.
            SDL_RenderSetClipRect(target->sdl, c.clipped ? &clip : nullptr);
            SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(texture, c.tint.a);
            // The pivot is measured from the corner of dst, so half its size turns the copy about
            // its centre.
            const SDL_FPoint pivot{c.dst.w / 2, c.dst.h / 2};
            SDL_RenderCopyExF(target->sdl, texture, nullptr, &c.dst, c.angle, &pivot,
                              SDL_FLIP_NONE);
            // SDL may hold draw commands back in a batch; the surface's pixels are read directly,
            // so they must be carried out first.
            SDL_RenderFlush(target->sdl);
        }
        EXPECT_TRUE(Same());
    }
    int w = 0, h = 0;
    SDL_QueryTexture(original, nullptr, nullptr, &w, &h);
    EXPECT_EQ(sizedTextures.AtSize(original, w, h), original) << "at its own size";
}

}  // namespace
