/*
 * Paints small icons by filling and stroking shapes, which are functions of a point. Catalogue
 * ties each icon name to a painter, and both Knows and Paint look names up there, so a new icon
 * needs just an entry in it. The painters take their measures from the canvas's shorter side,
 * which lets an icon scale with its canvas, and they layer their fills from back to front. The
 * switch icons share PaintSwitch, while Speaker, Note and Phone supply the white mark.
 */
#include "desktop/IconArt.h"
#include "desktop/ArtCatalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using engine::Color;
using Shape = desktop::PixelCanvas::Shape;

namespace desktop {

namespace {
constexpr float kPi = 3.14159265358979f;

// A round badge with a white pictogram; off: grey with a red stroke across.
void PaintSwitch(PixelCanvas& c, const std::function<Shape(float cx, float cy, float s)>& mark,
                 bool on) {
    const float s = static_cast<float>(std::min(c.Width(), c.Height()));
    const float cx = static_cast<float>(c.Width()) / 2, cy = static_cast<float>(c.Height()) / 2;
    const float r = s * 0.46f;
    Color top = on ? Hex(0x5BC0F8) : Hex(0xB4B9C2), bottom = on ? Hex(0x1E7FD0) : Hex(0x7D838F);
    // The shadow is the same disc moved down by 3% of the side. It has to come before the badge,
    // which then hides all but its lower rim.
    c.Fill(PixelCanvas::Circle(cx, cy + s * 0.03f, r), Color(0, 0, 0, 0.3f));
    c.Fill(PixelCanvas::Circle(cx, cy, r), PixelCanvas::Vertical(top, bottom, cy - r, cy + r));
    c.Stroke(PixelCanvas::Circle(cx, cy, r - s * 0.02f), s * 0.035f, Color(1, 1, 1, 0.85f));
    c.Fill(mark(cx, cy, s), Color(1, 1, 1, 1));
    if (!on) {
        // The stroke's ends lie 0.6 r from the centre on both axes, about 0.85 r along the
        // diagonal, so they stay within the badge: at a side of 100, r is 46 and the ends are
        // about 39 out.
        Shape slash = PixelCanvas::Segment(cx - r * 0.6f, cy - r * 0.6f, cx + r * 0.6f,
                                           cy + r * 0.6f, s * 0.045f);
        // White goes first, so the red fill on top leaves a pale edge that sets the stroke off
        // from the white mark.
        c.Stroke(slash, s * 0.04f, Color(1, 1, 1, 1));
        c.Fill(slash, Hex(0xE53935));
    }
}

Shape Speaker(float cx, float cy, float s) {
    Shape box =
        PixelCanvas::RoundedRect(cx - s * 0.2f, cy - s * 0.07f, s * 0.1f, s * 0.14f, s * 0.02f);
    Shape cone = PixelCanvas::Polygon({{cx - s * 0.12f, cy - s * 0.07f},
                                       {cx + 0.f, cy - s * 0.18f},
                                       {cx + 0.f, cy + s * 0.18f},
                                       {cx - s * 0.12f, cy + s * 0.07f}});
    // A signed distance, negative inside: a ring of radius 0.14 s, of which the max keeps only the
    // part right of cx + 0.05 s. With s = 100 and the centre at 0, (14, 0) gives max(-2.5, -9) =
    // -2.5, inside, while (-14, 0) gives max(-2.5, 19) = 19, outside. It captures by value because
    // the shape outlives this call.
    Shape wave = [=](float x, float y) {
        float d = std::fabs(std::hypot(x - cx, y - cy) - s * 0.14f) - s * 0.025f;
        return std::max(d, (cx + s * 0.05f) - x);
    };
    return PixelCanvas::Union(PixelCanvas::Union(box, cone), wave);
}

// The stem reaches down into the head and the flag starts at the stem's left edge, so the union
// shows no gaps between the parts.
Shape Note(float cx, float cy, float s) {
    Shape head = PixelCanvas::Circle(cx - s * 0.08f, cy + s * 0.12f, s * 0.08f);
    Shape stem =
        PixelCanvas::RoundedRect(cx - s * 0.02f, cy - s * 0.2f, s * 0.045f, s * 0.33f, s * 0.01f);
    Shape flag = PixelCanvas::Polygon({{cx - s * 0.02f, cy - s * 0.2f},
                                       {cx + s * 0.15f, cy - s * 0.1f},
                                       {cx + s * 0.15f, cy - s * 0.02f},
                                       {cx - s * 0.02f, cy - s * 0.1f}});
    return PixelCanvas::Union(PixelCanvas::Union(head, stem), flag);
}

Shape Phone(float cx, float cy, float s) {
    Shape body =
        PixelCanvas::RoundedRect(cx - s * 0.09f, cy - s * 0.17f, s * 0.18f, s * 0.34f, s * 0.04f);
    // Subtracting the screen leaves a hole through which the badge's colour shows. It ends 0.05 s
    // below the body's top but 0.07 s above its bottom, which makes the lower rim thicker.
    Shape screen =
        PixelCanvas::RoundedRect(cx - s * 0.06f, cy - s * 0.12f, s * 0.12f, s * 0.22f, s * 0.01f);
    Shape left = PixelCanvas::Segment(cx - s * 0.17f, cy - s * 0.08f, cx - s * 0.17f,
                                      cy + s * 0.08f, s * 0.02f);
    Shape right = PixelCanvas::Segment(cx + s * 0.17f, cy - s * 0.08f, cx + s * 0.17f,
                                       cy + s * 0.08f, s * 0.02f);
    return PixelCanvas::Union(PixelCanvas::Subtract(body, screen), PixelCanvas::Union(left, right));
}

void PaintClock(PixelCanvas& c) {
    const float s = static_cast<float>(std::min(c.Width(), c.Height()));
    const float cx = static_cast<float>(c.Width()) / 2, cy = static_cast<float>(c.Height()) / 2;
    const float r = s * 0.44f;
    c.Fill(PixelCanvas::Circle(cx, cy, r), Hex(0xF5A300));
    // The smaller pale disc leaves an orange ring a fifth of the radius wide.
    c.Fill(PixelCanvas::Circle(cx, cy, r * 0.8f), Hex(0xFFFDF5));
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees; as y points down, i = 3 is the dot at the bottom.
        float a = static_cast<float>(i) * kPi / 6;
        c.Fill(PixelCanvas::Circle(cx + std::cos(a) * r * 0.66f, cy + std::sin(a) * r * 0.66f,
                                   s * 0.02f),
               Hex(0x8A6A3A));
    }
    c.Fill(PixelCanvas::Segment(cx, cy, cx, cy - r * 0.55f, s * 0.03f), Hex(0x3A2A1A));
    c.Fill(PixelCanvas::Segment(cx, cy, cx + r * 0.4f, cy + r * 0.1f, s * 0.03f), Hex(0x3A2A1A));
    // The hub is painted last to cover the joint of the two hands.
    c.Fill(PixelCanvas::Circle(cx, cy, s * 0.045f), Hex(0xE53935));
}

void PaintHeartOff(PixelCanvas& c) {
    const float s = static_cast<float>(std::min(c.Width(), c.Height()));
    const float cx = static_cast<float>(c.Width()) / 2, cy = static_cast<float>(c.Height()) / 2;
    // Two overlapping discs form the lobes and a triangle the point. They are united before the
    // stroke, so the outline follows the outer edge and not the seams inside.
    Shape heart = PixelCanvas::Union(
        PixelCanvas::Union(PixelCanvas::Circle(cx - s * 0.21f, cy - s * 0.1f, s * 0.24f),
                           PixelCanvas::Circle(cx + s * 0.21f, cy - s * 0.1f, s * 0.24f)),
        PixelCanvas::Polygon({{cx - s * 0.43f, cy - s * 0.02f},
                              {cx + s * 0.43f, cy - s * 0.02f},
                              {cx, cy + s * 0.42f}}));
    c.Fill(heart, Hex(0x9AA0AC));
    c.Stroke(heart, s * 0.04f, Hex(0x6B717D));
}

// A white cog with eight teeth and a hole, over a soft shadow: the settings button.
void PaintGear(PixelCanvas& c) {
    const float s = static_cast<float>(std::min(c.Width(), c.Height()));
    const float cx = static_cast<float>(c.Width()) / 2, cy = static_cast<float>(c.Height()) / 2;
    // Built for a given centre because it is needed twice, for the shadow and for the cog.
    auto gear = [s](float x0, float y0) {
        Shape shape = PixelCanvas::Circle(x0, y0, s * 0.27f);
        // A tooth every 45 degrees, starting at 0.2 s, inside the disc of 0.27 s, so that it joins
        // the body, and ending at 0.34 s.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            shape = PixelCanvas::Union(
                shape, PixelCanvas::Segment(
                           x0 + std::cos(a) * s * 0.2f, y0 + std::sin(a) * s * 0.2f,
                           x0 + std::cos(a) * s * 0.34f, y0 + std::sin(a) * s * 0.34f, s * 0.07f));
        }
        // The shadow gets the hole as well, so the background stays visible through the cog.
        return PixelCanvas::Subtract(shape, PixelCanvas::Circle(x0, y0, s * 0.11f));
    };
    c.Fill(gear(cx, cy + s * 0.03f), Color(0, 0, 0, 0.3f));
    c.Fill(gear(cx, cy), Color(1, 1, 1, 1));
}

using Painter = std::function<void(PixelCanvas&)>;
// The map is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::map<std::string, Painter, std::less<>>& Catalogue() {
    static const std::map<std::string, Painter, std::less<>> art = {
        {"Clock", PaintClock},
        {"Gear", PaintGear},
        {"HeartOff", PaintHeartOff},
        {"SoundOn", [](PixelCanvas& c) { PaintSwitch(c, Speaker, true); }},
        {"SoundOff", [](PixelCanvas& c) { PaintSwitch(c, Speaker, false); }},
        {"MusicOn", [](PixelCanvas& c) { PaintSwitch(c, Note, true); }},
        {"MusicOff", [](PixelCanvas& c) { PaintSwitch(c, Note, false); }},
        {"VibrationOn", [](PixelCanvas& c) { PaintSwitch(c, Phone, true); }},
        {"VibrationOff", [](PixelCanvas& c) { PaintSwitch(c, Phone, false); }},
    };
    return art;
}
}  // namespace

bool IconArt::Knows(const std::string& name) {
    return Catalogue().count(name) > 0;
}

bool IconArt::Paint(const std::string& name, PixelCanvas& canvas) {
    return PaintFromCatalogue(Catalogue(), name, canvas);
}

}  // namespace desktop
