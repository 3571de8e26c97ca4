/*
 * Encodes a made-up picture and decodes it with the tests' own PNG reader, expecting the same size
 * and bytes. Unusable input must give an empty encoding, and a path that cannot be written must
 * give false.
 */
#include "desktop/PngWriter.h"

#include <gtest/gtest.h>

#include "desktop/PngFile.h"

namespace {

TEST(PngWriterTest, EncodedPictureDecodesToTheSamePixels) {
    const int w = 37, h = 21;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<uint8_t>((i * 7919) >> 3);
    PngFile png;
    ASSERT_TRUE(png.Decode(desktop::PngWriter::Encode(w, h, rgba)));
    EXPECT_EQ(png.width, w);
    EXPECT_EQ(png.height, h);
    EXPECT_EQ(png.rgba, rgba);
}

TEST(PngWriterTest, RefusesPicturesWithMissingPixelsAndUnwritablePaths) {
    // A 4 by 4 picture needs 64 bytes, not 10.
    EXPECT_TRUE(desktop::PngWriter::Encode(4, 4, std::vector<uint8_t>(10)).empty());
    EXPECT_TRUE(desktop::PngWriter::Encode(0, 4, {}).empty());
    EXPECT_FALSE(desktop::PngWriter::Write("/nonexistent-dir/x.png", 1, 1, {1, 2, 3, 4}));
}

}  // namespace
