#pragma once
#include <cstdint>
#include <string>

#include "engine/Text.h"

#include "desktop/ParticleBurst.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace desktop {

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

    // Whether two items draw the same pixels (an unchanged frame need not be drawn again).
    bool operator==(const DrawItem& o) const {
        return kind == o.kind && sprite == o.sprite && text == o.text && textValue == o.textValue &&
               centre == o.centre && size == o.size && restSize == o.restSize &&
               rotation == o.rotation && color == o.color && fill == o.fill &&
               fontPixels == o.fontPixels && ui == o.ui && particleShape == o.particleShape &&
               (!text || (text->align == o.text->align));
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
