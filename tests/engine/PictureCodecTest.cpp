/*
 * Checks that a picture written as PNG decodes to identical pixels, and that unusable input is
 * refused with a false or empty result. Pattern supplies the pixels, and a ScratchDir holds the
 * files.
 */
#include "engine/PictureCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/ScratchDir.h"

namespace {

engine::Picture Pattern(int w, int h) {
    engine::Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4))};
    // Varies all four channels, alpha included, so lost or swapped bytes show: byte 1 is 7919 >> 3
    // = 989, which is 221 after the cast.
    for (size_t i = 0; i < p.rgba.size(); ++i)
        p.rgba[i] = static_cast<uint8_t>((i * 7919) >> 3);
    return p;
}

}  // namespace

TEST(PictureCodec, AWrittenPngReadsBackToTheSamePixels) {
    ScratchDir dir;
    const engine::Picture p = Pattern(37, 21);
    ASSERT_TRUE(engine::PictureCodec::WritePng(dir.File("p.png"), p));
    std::optional<engine::Picture> back = engine::PictureCodec::Read(dir.File("p.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 21);
    EXPECT_EQ(back->rgba, p.rgba);
}

TEST(PictureCodec, RefusesPicturesWithoutTheirPixelsAndBytesThatAreNoPicture) {
    ScratchDir dir;
    // A 4 x 4 picture needs 4 * 4 * 4 = 64 bytes, and this one has 10.
    EXPECT_FALSE(
        engine::PictureCodec::WritePng(dir.File("a.png"), {4, 4, std::vector<uint8_t>(10)}));
    EXPECT_FALSE(engine::PictureCodec::WritePng(dir.File("b.png"), {0, 4, {}}));
    EXPECT_FALSE(engine::PictureCodec::WritePng("/nonexistent-dir/x.png", Pattern(1, 1)));
    // The explicit length 16 keeps the zero bytes, giving a PNG that stops right after its first
    // chunk's name.
    for (const std::string& bytes : {std::string(), std::string("<html>not found</html>"),
                                     std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)})
        EXPECT_FALSE(engine::PictureCodec::Decode(bytes)) << bytes.size();
    EXPECT_FALSE(engine::PictureCodec::Read(dir.File("missing.png")));
}
