/*
 * Compares sprites painted by different routes with a reference that Whole paints in one go on the
 * test's own thread. The routes are bands of rows stitched together, pictures asked for ahead and
 * taken later, and PaintNow. ExpectSame then demands equal size, opacity flag and pixel data, so a
 * route that differs in one pixel fails. The last test paints a picture registered at run time
 * instead of built-in art.
 */
#include "desktop/ArtPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/PixelCanvas.h"
#include "desktop/SpriteArt.h"
#include "engine/Picture.h"
#include "engine/RuntimeSprites.h"

using desktop::ArtPainter;
using desktop::PixelCanvas;
using desktop::SpriteArt;

namespace {

// The words of a sprite painted whole on this thread, as a texture takes them.
ArtPainter::Picture Whole(const std::string& name, int width, int height) {
    PixelCanvas canvas(width, height);
    SpriteArt::Paint(name, canvas);
    return ArtPainter::FromCanvas(std::move(canvas));
}

void ExpectSame(const ArtPainter::Picture& got, const ArtPainter::Picture& want,
                const std::string& what) {
    EXPECT_EQ(got.width, want.width) << what;
    EXPECT_EQ(got.height, want.height) << what;
    EXPECT_EQ(got.opaque, want.opaque) << what;
    // Comparing inside EXPECT_TRUE keeps a failure short, since EXPECT_EQ would print elements of
    // both vectors.
    EXPECT_TRUE(got.words == want.words) << what;
}

struct Sprite {
    const char* name;
    int width, height;
};
// Small and large, opaque and not, pictures that cut into bands unevenly.
const Sprite kSprites[] = {{"Panel", 96, 64},         {"Panel", 560, 400},
                           {"MapGround1", 300, 1001}, {"HomeBackground", 360, 641},
                           {"Button", 421, 401},      {"Block3", 44, 44}};

TEST(ArtPainterTest, BandsOfRowsPaintTheRowsOfTheWholePicture) {
    for (const Sprite& s : kSprites) {
        const ArtPainter::Picture whole = Whole(s.name, s.width, s.height);
        // Size and opacity are copied from the whole picture, so this test really compares just
        // the words. They are zeroed first so that a row no band fills shows up as a difference.
        ArtPainter::Picture banded = whole;
        banded.words.assign(banded.words.size(), 0);
        // Bands start at rows 0, 1, 5, 18, 58, 179 and 543 and are 1, 4, 13, 40, 121, 364 and 1093
        // rows high, as far as the picture's height needs them. The last one may reach past the
        // bottom, as with height 64, where the band from row 58 asks for 121 rows; the copy below
        // stops at the picture's end.
        for (int first = 0, rows = 1; first < s.height; first += rows, rows = rows * 3 + 1) {
            PixelCanvas band(s.width, s.height, first, rows);
            // A band still reports the full height, so the painting code can lay out the picture
            // as if it had the whole canvas.
            EXPECT_EQ(band.Height(), s.height);
            SpriteArt::Paint(s.name, band);
            const ArtPainter::Picture part = ArtPainter::FromCanvas(std::move(band));
            for (int y = first; y < std::min(s.height, first + rows); ++y)
                for (int x = 0; x < s.width; ++x) {
                    const size_t i = (static_cast<size_t>(y) * s.width + x) * 4;
                    // Rows in the band's picture count from its own first row, while i counts from
                    // the top of the whole picture. Each pixel takes four entries.
                    const size_t j = (static_cast<size_t>(y - first) * s.width + x) * 4;
                    std::copy_n(&part.words[j], 4, &banded.words[i]);
                }
        }
        ExpectSame(banded, whole, s.name);
    }
}

TEST(ArtPainterTest, PicturesPaintedAheadOrInBandsAreThePicturesPaintedWhole) {
    ArtPainter painter(3);
    for (const Sprite& s : kSprites)
        painter.Ask(std::string(s.name) + std::to_string(s.height), s.name, s.width, s.height);
    for (const Sprite& s : kSprites) {
        const std::string what =
            std::string(s.name) + " " + std::to_string(s.width) + "x" + std::to_string(s.height);
        // Painted by a worker, or taken off the queue for this thread to paint.
        auto ahead = painter.Take(std::string(s.name) + std::to_string(s.height));
        ExpectSame(ahead ? *ahead : ArtPainter::Paint(s.name, s.width, s.height),
                   Whole(s.name, s.width, s.height), what);
        ExpectSame(painter.PaintNow(s.name, s.width, s.height), Whole(s.name, s.width, s.height),
                   what + " at once");
    }
    // A picture is handed over once; one never asked for is not there.
    EXPECT_FALSE(painter.Take("Panel64"));
    EXPECT_FALSE(painter.Take("Nothing"));
}

TEST(ArtPainterTest, APictureMadeAtRunTimeIsPaintedAtOnceAsTheFrameSeesIt) {
    // Four RGBA pixels of 255 with green and blue set to zero give opaque red, which reads as
    // 0xFFFF0000 in the check below: alpha in the top byte, then red.
    engine::Picture red{2, 2, std::vector<uint8_t>(16, 255)};
    for (size_t i = 1; i < 16; i += 4)
        red.rgba[i] = red.rgba[i + 1] = 0;
    engine::RuntimeSprites::Put("ArtPainterTestAvatar", red);
    ArtPainter painter(2);
    const ArtPainter::Picture picture = painter.PaintNow("ArtPainterTestAvatar", 400, 600);
    // The registry is shared beyond this test, so the name is taken out again once the picture has
    // been painted.
    engine::RuntimeSprites::Remove("ArtPainterTestAvatar");
    EXPECT_TRUE(picture.opaque);
    EXPECT_EQ(picture.Word(12345), 0xFFFF0000u);
}

}  // namespace
