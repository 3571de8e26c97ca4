/*
 * Works out a burst's particles afresh from the elapsed time and a seed, so nothing is stored
 * between frames. At picks a recipe by looking for words in the effect's name, and the recipe
 * appends the output of Chunks, Line and Ring to one vector. Chunks and Line draw their variation
 * from a shared Dice, so the order of these calls is part of the look. Each helper divides by a
 * life that At keeps above zero.
 */
#include "desktop/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "desktop/BlockArt.h"

using engine::Color;
using engine::Vec2;

namespace desktop {

namespace {
constexpr float kPi = 3.14159265358979f;

// A small hash-based generator: the same seed gives the same burst every frame.
class Dice {
  public:
    // The + 1 keeps seed 0 from giving state 0, from which the shifts and xors in Next would yield
    // nothing but zeros.
    explicit Dice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    float Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        // The top 24 bits divided by 2^24 give a value from 0 up to but not including 1, and a
        // float holds 24 bits exactly.
        return static_cast<float>((state_ * 0x2545F4914F6CDD1Dull) >> 40) / 16777216.f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

  private:
    uint64_t state_;
};

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

using Particle = ParticleBurst::Particle;
using PShape = ParticleBurst::Shape;

// Chunks thrown up and out, falling under gravity and shrinking.
void Chunks(std::vector<Particle>& out, Dice& dice, Color base, float t, float life, int count,
            PShape shape, float speed) {
    // Each chunk takes five numbers from the dice whatever the time is, so it keeps its direction,
    // speed, spin, size and shade from frame to frame. A draw that depended on t would make the
    // chunks jump.
    for (int i = 0; i < count; ++i) {
        float a = dice.Range(0, 2 * kPi), v = dice.Range(0.5f, 1.f) * speed;
        float spin = dice.Range(-360, 360), sz = dice.Range(0.12f, 0.22f);
        float shade = dice.Range(0.8f, 1.3f);
        float k = t / life;
        // The path is a closed formula of t. A chunk thrown sideways (sine 0) rises 1.2t - 4.5t²,
        // peaks near 0.13 s and is back at its starting height near 0.27 s.
        Vec2 pos{std::cos(a) * v * t, std::sin(a) * v * t + 1.2f * t - 4.5f * t * t};
        Color c = Shade(base, shade);
        // Squaring k holds the opacity up early: halfway through the life it is still 75%, while
        // the size is down to 70%.
        c.a = base.a * (1 - k * k);
        out.push_back({pos, sz * (1 - 0.6f * k), spin * t, c, shape});
    }
}

// Sparks racing along a row or column, `vertical` for a column.
void Line(std::vector<Particle>& out, Dice& dice, float t, float life, bool vertical) {
    const float k = t / life;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 12; ++i) {
            // Sparks follow each other 0.35 tiles apart at 14 tiles a second. At t = 0.06 the
            // first three are 0.84, 0.49 and 0.14 tiles out; the fourth would be at -0.21, so it
            // has not left the centre yet and is skipped.
            float along = side * (t * 14 - static_cast<float>(i) * 0.35f);
            if (side * along < 0)
                continue;
            float across = dice.Range(-0.15f, 0.15f);
            Color c = i % 3 == 0 ? Hex(0xFFFFFF) : Hex(0xFFD23F);
            c.a = 1 - k;
            Vec2 pos = vertical ? Vec2{across, along} : Vec2{along, across};
            out.push_back({pos, 0.28f * (1 - static_cast<float>(i) / 14.f), 45, c, PShape::Spark});
        }
}

// A ring that grows and fades, drawn as many small sparks.
void Ring(std::vector<Particle>& out, float t, float life, float radius, Color c, int count) {
    const float k = t / life;
    for (int i = 0; i < count; ++i) {
        float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(count);
        // The square root makes the ring open fast and then slow down: it starts at 30% of the
        // radius, has 65% after a quarter of the life and all of it at the end.
        float r = radius * (0.3f + 0.7f * std::sqrt(k));
        Color ci = c;
        ci.a = c.a * (1 - k);
        out.push_back({{std::cos(a) * r, std::sin(a) * r},
                       0.2f * (1 - k) + 0.05f,
                       a * 180 / kPi,
                       ci,
                       PShape::Circle});
    }
}
}  // namespace

std::vector<Particle> ParticleBurst::At(const std::string& effect, Color color, double elapsed,
                                        float duration, uint64_t seed) {
    std::vector<Particle> out;
    // The floor of 0.1 s lets a zero or negative duration still show a short burst and keeps t /
    // life defined.
    const float life = std::max(0.1f, duration);
    const float t = static_cast<float>(elapsed);
    if (t < 0 || t > life)
        return out;
    Dice dice(seed);
    // The first match wins, so a name holding two of these words takes the earlier branch.
    if (Contains(effect, "HorizontalBomb") || Contains(effect, "VerticalBomb")) {
        Line(out, dice, t, life, Contains(effect, "Vertical"));
        Ring(out, t, life, 0.8f, Hex(0xFFE08A), 10);
    } else if (Contains(effect, "Dynamite")) {
        Ring(out, t, life, 1.8f, Hex(0xFFB03A), 18);
        Chunks(out, dice, Hex(0xFF6A2A), t, life, 24, PShape::Circle, 5);
        Chunks(out, dice, Hex(0x5A5A66), t, life, 10, PShape::Square, 3);
    } else if (Contains(effect, "ColorBomb")) {
        for (int i = 0; i < 6; ++i)
            Chunks(out, dice, Shade(BlockArt::BlockColor(i), 1.15f), t, life, 5, PShape::Circle, 4);
        Ring(out, t, life, 1.4f, Color(1, 1, 1, 0.9f), 16);
    } else if (Contains(effect, "Ice")) {
        Chunks(out, dice, Color(0.85f, 0.96f, 1, 0.9f), t, life, 12, PShape::Spark, 3);
    } else if (Contains(effect, "Stone")) {
        Chunks(out, dice, Hex(0x7D838F), t, life, 12, PShape::Square, 2.5f);
    } else if (Contains(effect, "Ball")) {
        Chunks(out, dice, Hex(0xE63946), t, life, 5, PShape::Circle, 3);
        Chunks(out, dice, Hex(0x1D72D8), t, life, 5, PShape::Circle, 3);
        Chunks(out, dice, Hex(0xF4B400), t, life, 5, PShape::Circle, 3);
    } else if (Contains(effect, "Collectable")) {
        Chunks(out, dice, Hex(0xE2336B), t, life, 8, PShape::Square, 2.5f);
        Chunks(out, dice, Hex(0xFFD84A), t, life, 10, PShape::Spark, 3);
    } else if (Contains(effect, "Goal")) {
        Ring(out, t, life, 1.2f, Hex(0xFFE066), 10);
        Chunks(out, dice, Hex(0xFFF3A0), t, life, 8, PShape::Spark, 2.5f);
    } else if (Contains(effect, "Booster")) {
        Ring(out, t, life, 0.9f, Hex(0xFFF3A0), 12);
        Chunks(out, dice, Hex(0xFFE066), t, life, 8, PShape::Spark, 2);
    } else {
        // Destroyed tiles: chunks of the block's own colour ("Block1"…"Block6"), else of the
        // effect's colour.
        Color base = color;
        // The length is tested before the digit is read. "Block3" gives colour index 2, while
        // "Block7" keeps the colour passed in.
        if (effect.size() >= 6 && effect.compare(0, 5, "Block") == 0 && effect[5] >= '1' &&
            effect[5] <= '6')
            base = BlockArt::BlockColor(effect[5] - '1');
        Chunks(out, dice, base, t, life, 14, PShape::Square, 3);
        Chunks(out, dice, Color(1, 1, 1, 0.8f), t, life, 4, PShape::Spark, 2);
    }
    return out;
}

}  // namespace desktop
