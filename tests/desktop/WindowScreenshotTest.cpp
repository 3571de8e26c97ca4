#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "desktop/BlockArt.h"
#include "engine/PictureCodec.h"
#include "support/ScratchDir.h"

// The game in its window under Xvfb: `tapstack --script … --screenshot …` as a child process,
// then checks of what a player must see in the picture.

namespace {

bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game window with a script; returns the exit status, the output in `out`.
int RunWindow(const ScratchDir& dir, const std::string& script, const std::string& windowSize,
              std::string* out) {
    const std::string scriptPath = dir.File("script.txt");
    std::ofstream(scriptPath) << script;
    // The system libraries behind X leave a few allocations at exit; only the game's own leaks
    // are the in-process tests' business.
    const std::string command =
        "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
        "ASAN_OPTIONS=detect_leaks=0 "
        "xvfb-run -a " TAPSTACK_BINARY " --window " +
        windowSize + " --seed 7 --data-dir " + dir.File("data") + " --script " + scriptPath +
        " --screenshot " + dir.File("shot.png") + " >" + dir.File("out.txt") + " 2>" +
        dir.File("err.txt");
    const int status = std::system(command.c_str());
    *out = ReadFile(dir.File("out.txt")) + ReadFile(dir.File("err.txt"));
    return status;
}

int NearestBlockColor(engine::Color c) {
    int best = -1;
    float bestDistance = 0.35f;
    for (int i = 0; i < 6; ++i) {
        engine::Color b = desktop::BlockArt::BlockColor(i);
        float d = std::fabs(c.r - b.r) + std::fabs(c.g - b.g) + std::fabs(c.b - b.b);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

class WindowScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveXvfb())
            GTEST_SKIP() << "xvfb-run is not installed";
    }
    ScratchDir dir;
};

TEST_F(WindowScreenshotTest, PlayedLevelShowsTheBoardColoursAndTheHud) {
    std::string out;
    // Level 1: the goals popup closes after 2.4 s; then a group at the bottom left is tapped.
    const int status =
        RunWindow(dir, "level 1\nadvance 3\ntap 0 6\nadvance 0.3\n", "600x800", &out);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("\"tapped\":[0,6]"), std::string::npos) << out;
    EXPECT_EQ(out.find("\"error\""), std::string::npos) << out;

    std::optional<engine::Picture> shot = engine::PictureCodec::Read(dir.File("shot.png"));
    ASSERT_TRUE(shot) << out;
    const engine::Picture& png = *shot;
    // The 600×800 window letterboxes a 9:16 game view of 450×800.
    ASSERT_EQ(png.width, 450);
    ASSERT_EQ(png.height, 800);

    // The board area holds the three colours of level 1, each on a good share of it.
    int counts[6] = {};
    int boardPixels = 0;
    for (int y = png.height * 30 / 100; y < png.height * 80 / 100; y += 2)
        for (int x = png.width * 5 / 100; x < png.width * 95 / 100; x += 2, ++boardPixels)
            if (int c = NearestBlockColor(png.At(x, y)); c >= 0)
                ++counts[c];
    // Colours level 1 does not have stay well behind (shading lets a few pixels resemble them).
    const int others = std::max({counts[3], counts[4], counts[5]});
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(counts[c], boardPixels / 25) << "Block" << c + 1 << " is missing from the board";
        EXPECT_GT(counts[c], others) << "Block" << c + 1;
    }

    // The HUD above the board: light text on the background, in more than one place.
    int light = 0, lightLeft = 0, lightRight = 0;
    for (int y = 0; y < png.height * 18 / 100; ++y)
        for (int x = 0; x < png.width; ++x) {
            engine::Color p = png.At(x, y);
            if (p.r > 0.85f && p.g > 0.85f && p.b > 0.85f) {
                ++light;
                (x < png.width / 2 ? lightLeft : lightRight)++;
            }
        }
    EXPECT_GT(light, 300) << "no HUD text";
    EXPECT_GT(lightLeft, 80);
    EXPECT_GT(lightRight, 80);
}

TEST_F(WindowScreenshotTest, BadOptionsAreRefusedWithAClearMessage) {
    const std::string command =
        std::string(TAPSTACK_BINARY) + " --window 12by34 2>" + dir.File("err.txt");
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(ReadFile(dir.File("err.txt")).find("--window needs WIDTHxHEIGHT"), std::string::npos);
    const std::string missing = std::string(TAPSTACK_BINARY) + " --script " +
                                dir.File("nothing.txt") + " 2>" + dir.File("err2.txt");
    EXPECT_NE(std::system(missing.c_str()), 0);
    EXPECT_NE(ReadFile(dir.File("err2.txt")).find("cannot read the script"), std::string::npos);
}

}  // namespace
