#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Text.h"

#include "desktop/ParticleBurst.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace desktop {

// A rectangle of view pixels, by its edges (left < right, top < bottom unless empty).
struct ClipRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ClipRect&) const = default;
    bool Empty() const { return right <= left || bottom <= top; }
    ClipRect Intersect(const ClipRect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    // The rectangle of a centre and a size.
    static ClipRect Around(engine::Vec2 centre, engine::Vec2 size) {
        const float hw = std::fabs(size.x) / 2, hh = std::fabs(size.y) / 2;
        return {centre.x - hw, centre.y - hh, centre.x + hw, centre.y + hh};
    }
};

// One thing to draw in a frame, in the pixels of the game view (origin top left).
struct DrawItem {
    enum class Kind { Sprite, Rect, Text, Particle };
    Kind kind = Kind::Rect;
    std::string sprite;                  // Sprite: the sprite's name
    const engine::Text* text = nullptr;  // Text: the element (size, alignment)
    std::string textValue;               // Text: its string as laid out this frame
    engine::Vec2 centre;
    engine::Vec2 size;
    engine::Vec2 restSize;  // Sprite: its size without animation, which its picture is painted at
    float rotation = 0;     // degrees, clockwise on screen
    engine::Color color;
    float fill = 1;        // share of the width shown from the left (filled bars)
    float fontPixels = 0;  // Text: the font size in pixels
    bool ui = false;       // drawn on a canvas (icons keep their aspect there)
    ParticleBurst::Shape particleShape = ParticleBurst::Shape::Square;
    bool clipped = false;  // drawn only inside `clip`
    ClipRect clip;

    // Whether two items draw the same pixels (an unchanged frame need not be drawn again).
    bool operator==(const DrawItem& o) const {
        return kind == o.kind && sprite == o.sprite && text == o.text && textValue == o.textValue &&
               centre == o.centre && size == o.size && restSize == o.restSize &&
               rotation == o.rotation && color == o.color && fill == o.fill &&
               fontPixels == o.fontPixels && ui == o.ui && particleShape == o.particleShape &&
               clipped == o.clipped && clip == o.clip &&
               (!text || (text->align == o.text->align && text->display == o.text->display &&
                          text->outlineColor == o.text->outlineColor));
    }
};

// A pointer target found while laying out the frame: a button's rectangle on screen.
struct HitTarget {
    engine::GameObject* object = nullptr;
    engine::Vec2 centre;
    engine::Vec2 size;
    bool blocked = false;  // under a canvas group that does not block raycasts
    // The object's id: the pointer is used only while the object with this id still lives.
    uint64_t id = 0;
};

}  // namespace desktop
