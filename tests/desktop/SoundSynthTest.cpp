/*
 * Renders sounds into sample vectors and checks them directly, with no audio device. The game's
 * sounds must be listed, audible and all different, while the music must be long and quieter than
 * the bomb.
 */
#include "desktop/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

using desktop::SoundSynth;

namespace {

const char* const kGameSounds[] = {
    "CubePress",   "CubePressError", "Ball",         "Stone",    "IceBreak",
    "Collectable", "Bomb",           "ColorBomb",    "Dynamite", "BoosterAward",
    "ReachedGoal", "CoinsPopButton", "BuyPopButton", "Button",   "Music"};

// Samples are widened to int first, so -32768 counts as 32768. An empty sound gives 0.
int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(SoundSynthTest, EverySoundOfTheGameHasItsOwnAudibleEffect) {
    // Two names with identical samples would collapse into one entry and leave the final count
    // below 15.
    std::set<std::vector<int16_t>> distinct;
    for (const char* name : kGameSounds) {
        auto names = SoundSynth::Names();
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        auto samples = SoundSynth::Render(name, 22050);
        EXPECT_GT(Peak(samples), 2000) << name;
        distinct.insert(samples);
        if (std::string(name) != "Music") {
            EXPECT_LT(samples.size(), 22050u) << name << " is a short effect";
        }
    }
    EXPECT_EQ(distinct.size(), std::size(kGameSounds));
}

TEST(SoundSynthTest, MusicIsAQuietLoopAndUnknownNamesStillSound) {
    auto music = SoundSynth::Render("Music", 22050);
    // That is 176400 samples, eight times the limit the short effects must stay under.
    EXPECT_GE(music.size(), 22050u * 8);
    EXPECT_LT(Peak(music), Peak(SoundSynth::Render("Bomb", 22050)));
    // An unlisted name must reach the same loudness as a listed one instead of giving silence.
    EXPECT_GT(Peak(SoundSynth::Render("SomethingNew", 22050)), 2000);
}

}  // namespace
