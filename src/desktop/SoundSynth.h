#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

// Synthesises the game's sounds in memory: a short effect for every sound name of the game and
// a quiet music track of 64 seconds ("Music") that the game loops. An unknown name gets a soft
// blip, so a new sound is never silent. Samples are mono, signed 16 bit.
class SoundSynth {
  public:
    static std::vector<int16_t> Render(const std::string& name, int sampleRate);
    // The names with an effect of their own.
    static const std::vector<std::string>& Names();
};

}  // namespace desktop
