/*
 * Draws the sprites of the cash screens from code and finds them by name. One table holds each
 * sprite's painter together with its stretch flag, and the public methods all answer from it, so a
 * new sprite needs just one entry. Card gives the framed sprites their common shadow, gradient and
 * rim; the other painters lay their own fills, from back to front.
 */
#include "desktop/WithdrawalArt.h"

#include <algorithm>
#include <functional>
#include <map>

#include "desktop/ArtCatalogue.h"
#include "desktop/CashPalette.h"

using engine::Color;

namespace desktop {

using namespace cash_palette;

namespace {

// A rounded card with a drop shadow, a vertical gradient and a rim.
void Card(PixelCanvas& c, Color top, Color bottom, Color rim, float radiusShare, float rimShare) {
    // Radius and rim are shares of the smaller side, so they don't distort on long cards. A
    // 400x600 panel with shares 0.06 and 0.012 gets r = 24 and a rim of 4.8; at 100 wide the rim
    // would be 1.2, so the floor of 2 applies.
    const float w = W(c), h = H(c), r = std::min(w, h) * radiusShare;
    const float rimWidth = std::max(2.f, std::min(w, h) * rimShare);
    c.Fill(PixelCanvas::RoundedRect(0, h * 0.02f, w, h * 0.98f, r), Color(0.08f, 0, 0.05f, 0.4f));
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h * 0.97f, r),
           PixelCanvas::Vertical(top, bottom, 0, h));
    // The radius shrinks by the same amount as the inset, which keeps the rim parallel to the
    // card's corners. The floor of 1 covers cards whose rim is as wide as their radius.
    c.Stroke(PixelCanvas::RoundedRect(rimWidth, rimWidth, w - 2 * rimWidth,
                                      h * 0.97f - 2 * rimWidth, std::max(1.f, r - rimWidth)),
             rimWidth, rim);
}

void PaintPanel(PixelCanvas& c) {
    Card(c, kRedTop, kRedBottom, WithAlpha(kGold, 0.9f), 0.06f, 0.012f);
    // A lighter band behind the title.
    const float w = W(c), h = H(c);
    c.Fill(PixelCanvas::RoundedRect(w * 0.08f, h * 0.025f, w * 0.84f, h * 0.09f, h * 0.03f),
           Color(1, 1, 1, 0.1f));
}

void PaintOptionCard(PixelCanvas& c) {
    Card(c, Hex(0xFFF4E0), Hex(0xFFD9A8), kGold, 0.16f, 0.04f);
}

void PaintCountTag(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, h / 2),
           PixelCanvas::Vertical(Hex(0xFF8A3D), Hex(0xE2531B), 0, h));
}

void PaintRecordRow(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, h * 0.2f), Color(0.35f, 0.02f, 0.05f, 0.45f));
    // A thin line near the bottom edge, from 0.94 h to 0.98 h, separates one row from the next.
    c.Fill(PixelCanvas::RoundedRect(w * 0.01f, h * 0.94f, w * 0.98f, h * 0.04f, h * 0.02f),
           WithAlpha(kGoldLight, 0.35f));
}

void PaintHudButton(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, r = s * 0.46f;
    c.Fill(PixelCanvas::Circle(cx, cy + s * 0.03f, r), Color(0.2f, 0, 0.05f, 0.5f));
    // The highlight lies 0.5 r from the centre (0.3 across, 0.4 up), so the farthest point of the
    // disc is 1.5 r away and the gradient of 1.6 r covers it.
    c.Fill(PixelCanvas::Circle(cx, cy, r),
           PixelCanvas::Radial(Hex(0xFF7A5C), kRedBottom, cx - r * 0.3f, cy - r * 0.4f, r * 1.6f));
    c.Stroke(PixelCanvas::Circle(cx, cy, r - s * 0.03f), s * 0.04f, kGold);
}

void PaintAddBadge(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, h / 2),
           PixelCanvas::Vertical(kGoldLight, kGold, 0, h));
    c.Stroke(PixelCanvas::RoundedRect(h * 0.06f, h * 0.06f, w - h * 0.12f, h * 0.88f, h * 0.44f),
             std::max(2.f, h * 0.05f), Hex(0xC9822A));
}

// The order of the parts matters: the legs come first so that the body hides their tops and only
// the feet show.
void PaintPiggyBank(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2 + s * 0.04f;
    const Color pink = Hex(0xFF9EB8), deep = Hex(0xE0607F);
    // Legs, body, ear, snout, eye and the coin slot.
    for (float x : {-0.22f, 0.16f})
        c.Fill(PixelCanvas::RoundedRect(cx + s * x, cy + s * 0.16f, s * 0.12f, s * 0.2f, s * 0.04f),
               deep);
    c.Fill(PixelCanvas::Circle(cx, cy, s * 0.34f),
           PixelCanvas::Radial(Hex(0xFFD0DC), pink, cx - s * 0.1f, cy - s * 0.12f, s * 0.45f));
    // Both base corners of the ear lie within the body's radius of 0.34 s, so the ear joins it
    // without a gap.
    c.Fill(PixelCanvas::Polygon({{cx - s * 0.2f, cy - s * 0.26f},
                                 {cx - s * 0.04f, cy - s * 0.31f},
                                 {cx - s * 0.16f, cy - s * 0.44f}}),
           deep);
    c.Fill(
        PixelCanvas::RoundedRect(cx + s * 0.26f, cy - s * 0.06f, s * 0.16f, s * 0.14f, s * 0.05f),
        deep);
    c.Fill(PixelCanvas::Circle(cx + s * 0.14f, cy - s * 0.1f, s * 0.035f), Hex(0x3A1020));
    c.Fill(PixelCanvas::RoundedRect(cx - s * 0.1f, cy - s * 0.3f, s * 0.2f, s * 0.04f, s * 0.02f),
           Hex(0x8A2A45));
    // The coin's lower edge is at cy - 0.32 s, just above the slot at cy - 0.3 s, so it seems
    // about to drop in.
    c.Fill(PixelCanvas::Circle(cx, cy - s * 0.4f, s * 0.08f), kGold);
}

// Each sprite's painter, and whether it stretches over its rectangle.
struct Art {
    std::function<void(PixelCanvas&)> paint;
    bool stretches;
};

// Built on the first call; later calls return the same map.
const std::map<std::string, Art>& Catalogue() {
    static const std::map<std::string, Art> art = {
        {"HongbaoPanel", {PaintPanel, true}},   {"OptionCard", {PaintOptionCard, true}},
        {"CountTag", {PaintCountTag, true}},    {"RecordRow", {PaintRecordRow, true}},
        {"AddBadge", {PaintAddBadge, true}},    {"CashHudButton", {PaintHudButton, false}},
        {"PiggyBank", {PaintPiggyBank, false}},
    };
    return art;
}

}  // namespace

bool WithdrawalArt::Knows(const std::string& name) {
    return Catalogue().count(name) > 0;
}

bool WithdrawalArt::Paint(const std::string& name, PixelCanvas& canvas) {
    auto it = Catalogue().find(name);
    // Comparing iterators from separate calls is valid only because Catalogue returns the same
    // static map each time.
    if (it == Catalogue().end())
        return false;
    it->second.paint(canvas);
    return true;
}

bool WithdrawalArt::Stretches(const std::string& name) {
    auto it = Catalogue().find(name);
    // An unknown name gives false; the check also keeps the end iterator from being read.
    return it != Catalogue().end() && it->second.stretches;
}

}  // namespace desktop
