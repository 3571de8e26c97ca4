#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace desktop {

// The procedural particles of a burst: what an effect looks like `elapsed` seconds after it
// started playing. Effects are told apart by their name: bomb lines ("HorizontalBomb",
// "VerticalBomb"), "Dynamite", "ColorBomb", "Ice", "Stone", "Ball", "Collectable", "Goal…"
// (goal sparkle), "Booster…" (spawn sparkle) and, for everything else, chunks of the block's
// colour ("Block1"…"Block6") or of the effect's colour. Deterministic for a seed.
class ParticleBurst {
  public:
    enum class Shape { Square, Circle, Spark };
    struct Particle {
        engine::Vec2 position;  // relative to the emitter, in units of the tile size, y up
        float size;             // in units of the tile size
        float rotation;         // degrees
        engine::Color color;
        Shape shape;
    };

    // Particles alive at `elapsed`; empty before the start and after `duration`.
    static std::vector<Particle> At(const std::string& effect, engine::Color color, double elapsed,
                                    float duration, uint64_t seed);
};

}  // namespace desktop
