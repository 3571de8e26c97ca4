/*
 * Renders the sounds of a fixed list to 16-bit samples and checks them by number, with no audio
 * device. Loudness is the largest absolute sample, and sameness is judged on the samples
 * themselves. The music is rendered again at a lower rate, so that comparing its bars pair by pair
 * stays cheap.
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

// An empty sound gives 0; widening to int lets -32768 count as 32768.
int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(SoundSynthTest, EverySoundOfTheGameHasItsOwnAudibleEffect) {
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
    // The set compares contents, so two names rendered to the same samples leave it smaller than
    // the list.
    EXPECT_EQ(distinct.size(), std::size(kGameSounds));
}

TEST(SoundSynthTest, MusicIsAQuietLoopAndUnknownNamesStillSound) {
    auto music = SoundSynth::Render("Music", 22050);
    EXPECT_GE(music.size(), 22050u * 60) << "a minute before the loop comes round";
    EXPECT_LT(Peak(music), Peak(SoundSynth::Render("Bomb", 22050)));
    EXPECT_GT(Peak(SoundSynth::Render("SomethingNew", 22050)), 2000);
}

// No two-second bar of the music sounds like another: the track does not repeat itself before it
// loops (the old loop was one eight-second phrase played again byte for byte).
TEST(SoundSynthTest, NoBarOfTheMusicRepeatsAnother) {
    constexpr size_t kRate = 8000, kBar = 2 * kRate;
    const auto music = SoundSynth::Render("Music", static_cast<int>(kRate));
    const size_t bars = music.size() / kBar;
    // Thirty two-second bars are a minute; the check also keeps the loops below from passing with
    // nothing compared.
    ASSERT_GE(bars, 30u);
    for (size_t a = 0; a < bars; ++a)
        for (size_t b = a + 1; b < bars; ++b) {
            double difference = 0, level = 0;
            for (size_t i = 0; i < kBar; ++i) {
                difference += std::abs(music[a * kBar + i] - music[b * kBar + i]);
                level += std::abs(music[a * kBar + i]);
            }
            // The summed gap must exceed a fifth of bar a's level. Two silent bars fail too, since
            // 0 is not above 0.
            EXPECT_GT(difference, 0.2 * level) << "bars " << a << " and " << b << " sound alike";
        }
}

}  // namespace
