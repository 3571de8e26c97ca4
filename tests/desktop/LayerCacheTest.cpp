/*
 * Drives one layer over a 64 by 64 software surface and counts how often its paint callback runs.
 * Update is called with the same inputs, after Forget, with a moved item and with no items, while
 * Shows tells whether the kept pixels still match a given input. The steps build on each other:
 * each expected count includes the paints before it.
 */
#include "desktop/LayerCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A layer is painted when what it shows changes or was lost, and only then.
TEST(LayerCache, PaintsOnlyWhenItsItemsChangeOrItsPixelsWereLost) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // This scope ends the layer's life before the renderer it painted with is destroyed.
        desktop::LayerCache layer;
        const SDL_Rect view{0, 0, 64, 64};
        const engine::Color background(0.2f, 0.2f, 0.3f, 1);
        std::vector<desktop::DrawItem> items(2);
        items[1].centre = {10, 10};
        int paints = 0;
        const auto update = [&] {
            return layer.Update(renderer, items, view, background, [&] { ++paints; });
        };
        EXPECT_TRUE(update());
        EXPECT_TRUE(update());
        EXPECT_EQ(paints, 1);
        EXPECT_TRUE(layer.Shows(items, view, background));
        layer.Forget();
        EXPECT_FALSE(layer.Shows(items, view, background));
        EXPECT_TRUE(update());
        EXPECT_EQ(paints, 2);
        // The vector keeps its address and size here, so the change can only be noticed in the
        // item's own values.
        items[1].centre.x += 1;
        EXPECT_TRUE(update());
        EXPECT_EQ(paints, 3);
        EXPECT_FALSE(layer.Shows(items, {0, 0, 32, 64}, background)) << "another view size";
        EXPECT_FALSE(layer.Shows(items, view, engine::Color(1, 0, 0, 1))) << "another background";
        items.clear();  // an empty layer is painted too (it holds the background)
        EXPECT_TRUE(update());
        EXPECT_EQ(paints, 4);
        layer.Forget();
        EXPECT_TRUE(update());
        EXPECT_EQ(paints, 5);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
