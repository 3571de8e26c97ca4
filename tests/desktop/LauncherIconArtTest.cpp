/*
 * Holds the launcher icon painter to the PNG files stored in the Android resources: five densities
 * are painted afresh and compared byte by byte with their files. A second test probes single
 * pixels of one 96-pixel icon for its shape.
 */
#include "desktop/LauncherIconArt.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/PictureCodec.h"

using desktop::LauncherIconArt;

// The committed icons are what the art paints today (remake them with MakeLauncherIcon).
TEST(LauncherIconArt, TheAppsIconsAreCurrent) {
    const struct {
        const char* density;
        int size;
    } kSizes[] = {{"mdpi", 48}, {"hdpi", 72}, {"xhdpi", 96}, {"xxhdpi", 144}, {"xxxhdpi", 192}};
    for (const auto& [density, size] : kSizes) {
        const std::string path = std::string(TAPSTACK_SOURCE_DIR) +
                                 "/android/app/src/main/res/mipmap-" + density + "/ic_launcher.png";
        auto committed = engine::PictureCodec::Read(path);
        // Ends the whole test, because the lines below dereference the picture; the densities
        // after it then go unchecked.
        ASSERT_TRUE(committed) << path;
        const engine::Picture painted = LauncherIconArt::Paint(size);
        EXPECT_EQ(committed->width, size) << density;
        EXPECT_EQ(committed->rgba == painted.rgba, true) << density << ": run MakeLauncherIcon";
    }
}

// A tile with rounded corners, the blocks on it opaque.
TEST(LauncherIconArt, IsARoundedTileOfBlocks) {
    const engine::Picture icon = LauncherIconArt::Paint(96);
    EXPECT_EQ(icon.At(0, 0).a, 0.0f);
    EXPECT_EQ(icon.At(95, 95).a, 0.0f);
    EXPECT_EQ(icon.At(48, 48).a, 1.0f);
    EXPECT_EQ(icon.At(30, 30).a, 1.0f);
    // The two points lie 18 pixels either side of the centre at 48.
    EXPECT_NE(icon.At(30, 30), icon.At(66, 66)) << "blocks of different colours";
}
