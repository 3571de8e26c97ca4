/*
 * Turns a sound name into mono 16-bit samples computed from a table of recipes. A recipe is a list
 * of notes, each a pitch sweep with a start, a length and a waveform; Render fetches it, sizes a
 * buffer to fit, has the mixer add the notes one by one and converts the sum at the end. Notes
 * carry absolute start times and are summed, so their order in a recipe makes no audible
 * difference. Noise and melody come from fixed seeds, so the same name and rate give the same
 * samples each time.
 */
#include "desktop/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace desktop {

namespace {
constexpr double kPi = 3.14159265358979;

enum class Wave { Sine, Triangle, Square, Noise };

// One voice: a pitch sweep with an attack/decay envelope.
struct Note {
    double start, length;
    double fromHz, toHz;
    Wave wave;
    double volume;
};

// Equal temperament: note 69 is 440 Hz and 12 steps double the pitch, so 60 gives about 261.6 Hz
// and 81 gives 880 Hz.
double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

class Mixer {
  public:
    // The length is truncated to whole samples; the extra one keeps the buffer from being empty
    // even for a length of zero.
    Mixer(int rate, double seconds)
        : rate_(rate), samples_(static_cast<size_t>(seconds * rate) + 1, 0.0) {}
    // Adds the note onto what is already in the buffer. Whatever runs past the buffer's end is cut
    // by the loop's bound, which the music relies on.
    void Add(const Note& n) {
        const size_t begin = static_cast<size_t>(n.start * rate_);
        const size_t count = static_cast<size_t>(n.length * rate_);
        double phase = 0;
        // Seeding from the start sample makes noise notes that begin at different times differ,
        // yet repeat exactly on the next render.
        uint32_t noise = 0x12345u + static_cast<uint32_t>(begin);
        double held = 0;
        for (size_t i = 0; i < count && begin + i < samples_.size(); ++i) {
            const double t = static_cast<double>(i) / rate_, k = t / n.length;
            // The sweep is geometric, so equal times cover equal musical intervals: 520 to 980 Hz
            // passes about 714 Hz half way. Both frequencies must be above zero.
            const double hz =
                n.fromHz == n.toHz ? n.fromHz : n.fromHz * std::pow(n.toHz / n.fromHz, k);
            // Phase counts cycles, not radians, and is accumulated sample by sample; computing it
            // as hz * t would give wrong pitches while hz changes.
            phase += hz / rate_;
            double v = 0;
            switch (n.wave) {
                case Wave::Sine:
                    v = std::sin(2 * kPi * phase);
                    break;
                case Wave::Triangle:
                    // Starts a cycle at -1, crosses 0 at a quarter and peaks at 1 half way.
                    v = 4 * std::fabs(phase - std::floor(phase + 0.5)) - 1;
                    break;
                case Wave::Square:
                    v = (phase - std::floor(phase)) < 0.5 ? 0.6 : -0.6;
                    break;
                case Wave::Noise:
                    // Sample-and-hold noise at the note's pitch: lower pitch, darker noise.
                    if (phase >= 1) {
                        // Drops whole cycles but keeps the fraction, so the average rate of new
                        // values follows the pitch. Until the first full cycle has passed, held is
                        // 0 and the note is silent.
                        phase -= std::floor(phase);
                        noise = noise * 1664525u + 1013904223u;
                        // The upper 24 bits, 0 to 16777215, map to -1 up to just below 1.
                        held = static_cast<double>(noise >> 8) / 8388608.0 - 1;
                    }
                    v = held;
                    break;
            }
            // A 5 ms ramp from zero avoids a click at the start; the squared decay is down to a
            // quarter half way and reaches zero at the note's end.
            const double attack = std::min(1.0, t / 0.005);
            const double decay = (1 - k) * (1 - k);
            samples_[begin + i] += v * n.volume * attack * decay;
        }
    }
    // Overlapping notes can sum beyond 1, so the clamp must come before the cast, or the value
    // would not fit 16 bits. Full scale becomes 32000, a little under the type's limit.
    std::vector<int16_t> Take() const {
        std::vector<int16_t> out(samples_.size());
        for (size_t i = 0; i < samples_.size(); ++i)
            out[i] = static_cast<int16_t>(std::clamp(samples_[i], -1.0, 1.0) * 32000);
        return out;
    }

  private:
    int rate_;
    std::vector<double> samples_;
};

using Recipe = std::vector<Note>;

// Plays the notes one after another, `step` seconds apart. A length above the step makes
// neighbours overlap: four notes at 0.07 with length 0.16 end at 0.37 s.
Recipe Arpeggio(std::initializer_list<int> notes, double step, double length, Wave wave,
                double volume) {
    Recipe r;
    double at = 0;
    for (int n : notes) {
        r.push_back({at, length, Midi(n), Midi(n), wave, volume});
        at += step;
    }
    return r;
}

// A falling noise burst over a low sine that ends at 80% of the length.
Recipe Boom(double length, double volume) {
    return {{0, length, 900, 60, Wave::Noise, volume},
            {0, length * 0.8, 90, 35, Wave::Sine, volume}};
}

// The music: 32 bars (64 s) in four sections of eight — the tune, a second theme, the tune
// varied and a bridge — each with its own chords, bass rhythm and accompaniment, and a melody
// that wanders the pentatonic scale so that no bar repeats another.
constexpr double kBar = 2.0;
// Music picks its section with b / 8, so this must not exceed eight times the number of entries in
// kSections.
constexpr int kBars = 32;

// The four chords are played twice to fill eight bars. bassNotesPerBar is a divisor and must not
// be zero; an odd arpeggioStride reaches all four chord tones, an even one would skip some.
struct Section {
    int roots[4];
    bool minor[4];
    int bassNotesPerBar;
    int arpeggioStride;
    bool hats;
};

const Section kSections[] = {
    {{60, 57, 53, 55}, {false, true, false, false}, 1, 3, false},
    {{57, 53, 60, 55}, {true, false, false, false}, 2, 5, true},
    {{60, 57, 53, 55}, {false, true, false, false}, 4, 3, true},
    {{53, 55, 52, 57}, {false, false, true, true}, 2, 1, false},
};

// Builds the track bar by bar. The seed and the melody's place carry over from bar to bar, so
// changing the draws in one bar alters the melody after it.
Recipe Music() {
    Recipe r;
    const int pentatonic[] = {0, 2, 4, 7, 9};
    uint32_t seed = 0x5eed1234u;
    int step = 7;  // the melody's place on the scale, over two octaves
    for (int b = 0; b < kBars; ++b) {
        const Section& sec = kSections[b / 8];
        const int root = sec.roots[b % 4];
        const bool minor = sec.minor[b % 4];
        // Root, third (3 semitones when minor, 4 when major), fifth and octave.
        const int chord[] = {root, root + (minor ? 3 : 4), root + 7, root + 12};
        const double at = b * kBar;
        const double bass = kBar / sec.bassNotesPerBar;
        for (int i = 0; i < sec.bassNotesPerBar; ++i) {
            // With more than two bass notes a bar, odd ones rise to the fifth: root 60 gives 48,
            // 55, 48, 55.
            const int note = root - 12 + (sec.bassNotesPerBar > 2 && i % 2 ? 7 : 0);
            r.push_back({at + i * bass, bass, Midi(note), Midi(note), Wave::Sine, 0.16});
        }
        for (int i = 0; i < 8; ++i) {
            // Adding the bar number shifts the starting tone; stride 3 in bar 0 runs through tones
            // 0, 3, 2, 1.
            const int n = chord[(i * sec.arpeggioStride + b) % 4] + 12;
            r.push_back({at + i * kBar / 8, kBar / 6, Midi(n), Midi(n), Wave::Triangle, 0.06});
        }
        if (sec.hats)
            for (int i = 1; i < 8; i += 2)
                r.push_back({at + i * kBar / 8, 0.05, 9000, 7000, Wave::Noise, 0.03});
        // The melody: four to eight notes a bar, each a step or two from the last; the last bar
        // of a section rests on the chord's root.
        seed = seed * 1664525u + 1013904223u;
        // Uses bits from 16 up because the low bits of a generator that wraps at 32 bits repeat in
        // short cycles.
        const int notes = 4 + static_cast<int>((seed >> 16) % 5);
        for (int i = 0; i < notes; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The draw moves by -2 to 2, so a note may also repeat; the clamp keeps the octave and
            // the scale index below in range.
            step = std::clamp(step + static_cast<int>((seed >> 16) % 5) - 2, 0, 9);
            // Notes span 60 to 81; step 7, for example, gives 72 + 12 + 4 - 12 = 76.
            int note = 72 + 12 * (step / 5) + pentatonic[step % 5] - 12;
            if (b % 8 == 7 && i == notes - 1)
                note = root + 12;
            // Four notes get 0.5 s each and sound for 0.45 s, leaving a short gap between them.
            const double length = kBar / notes;
            r.push_back({at + i * length, length * 0.9, Midi(note), Midi(note), Wave::Sine, 0.1});
        }
    }
    return r;
}

// Holds functions rather than finished recipes, so the long music list is built when asked for.
// The map is created on first use and keeps its names sorted.
const std::map<std::string, std::function<Recipe()>>& Recipes() {
    static const std::map<std::string, std::function<Recipe()>> recipes = {
        {"CubePress",
         [] {
             return Recipe{{0, 0.09, 520, 980, Wave::Sine, 0.6},
                           {0, 0.03, 3000, 2000, Wave::Noise, 0.15}};
         }},
        {"CubePressError",
         [] {
             return Recipe{{0, 0.2, 190, 140, Wave::Square, 0.35}};
         }},
        {"Ball",
         [] {
             return Recipe{{0, 0.12, 330, 620, Wave::Sine, 0.55},
                           {0.1, 0.12, 420, 700, Wave::Sine, 0.35}};
         }},
        {"Stone",
         [] {
             return Recipe{{0, 0.22, 1400, 500, Wave::Noise, 0.45},
                           {0, 0.15, 110, 70, Wave::Sine, 0.5}};
         }},
        {"IceBreak",
         [] {
             return Recipe{{0, 0.2, 6000, 3000, Wave::Noise, 0.3},
                           {0, 0.12, 2100, 1500, Wave::Triangle, 0.3},
                           {0.06, 0.14, 2600, 1800, Wave::Triangle, 0.25}};
         }},
        {"Collectable",
         [] {
             return Arpeggio({84, 88, 91, 96}, 0.07, 0.16, Wave::Triangle, 0.4);
         }},
        {"Bomb", [] { return Boom(0.45, 0.6); }},
        {"Dynamite",
         [] {
             Recipe r = Boom(0.7, 0.7);
             r.push_back({0.05, 0.4, 400, 80, Wave::Noise, 0.4});
             return r;
         }},
        {"ColorBomb",
         [] {
             // The last of the six rising notes starts at 0.4 s and ends at 0.52 s, so it, not the
             // sweep, sets the length.
             Recipe r = {{0, 0.5, 300, 1600, Wave::Triangle, 0.35}};
             for (int i = 0; i < 6; ++i)
                 r.push_back({0.08 * i, 0.12, Midi(84 + 2 * i), Midi(84 + 2 * i), Wave::Sine, 0.2});
             return r;
         }},
        {"BoosterAward",
         [] {
             return Arpeggio({72, 76, 79, 84, 88}, 0.08, 0.22, Wave::Triangle, 0.35);
         }},
        {"ReachedGoal",
         [] {
             return Arpeggio({79, 84, 91}, 0.1, 0.35, Wave::Sine, 0.45);
         }},
        {"CoinsPopButton",
         [] {
             return Arpeggio({83, 88, 83, 88}, 0.07, 0.18, Wave::Sine, 0.4);
         }},
        {"BuyPopButton",
         [] {
             Recipe r = Arpeggio({76, 81, 88}, 0.06, 0.2, Wave::Triangle, 0.35);
             r.push_back({0, 0.05, 4000, 2500, Wave::Noise, 0.15});
             return r;
         }},
        {"Button",
         [] {
             return Recipe{{0, 0.06, 900, 700, Wave::Sine, 0.45},
                           {0, 0.015, 4000, 3000, Wave::Noise, 0.1}};
         }},
        {"Music", Music},
    };
    return recipes;
}
}  // namespace

std::vector<int16_t> SoundSynth::Render(const std::string& name, int rate) {
    const auto& recipes = Recipes();
    auto it = recipes.find(name);
    Recipe recipe =
        it != recipes.end() ? it->second() : Recipe{{0, 0.08, 700, 600, Wave::Sine, 0.35}};
    // The latest end counts, not the last note's: in a boom the first note outlasts the second.
    double length = 0;
    for (const auto& n : recipe)
        length = std::max(length, n.start + n.length);
    // Music gets exactly 64 s instead of its notes' length: the last accompaniment note would end
    // about 0.08 s later and add a pause at each loop. Rates below 8000 are raised, so the samples
    // are then meant for 8000 Hz.
    Mixer mixer(std::max(8000, rate), name == "Music" ? kBars * kBar : length);
    for (const auto& n : recipe)
        mixer.Add(n);
    return mixer.Take();
}

// Taken from the recipe table, so a new recipe appears here by itself; the order is alphabetical
// and "Music" is included.
const std::vector<std::string>& SoundSynth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, recipe] : Recipes())
            n.push_back(name);
        return n;
    }();
    return names;
}

}  // namespace desktop
