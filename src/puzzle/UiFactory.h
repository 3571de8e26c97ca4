#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class AnimatedButton;

namespace puzzle {

// Builds the UI objects of the board's HUD and popups: canvas units, centre origin.
class UiFactory {
  public:
    // An object with a layout box at `position` (relative to its parent's centre).
    static engine::GameObject* Box(engine::GameObject* parent, const std::string& name,
                                   engine::Vec2 size, engine::Vec2 position);
    // A box with a picture.
    static engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                                  const std::string& sprite, engine::Vec2 size,
                                  engine::Vec2 position);
    // A box with a text.
    static engine::Text* Label(engine::GameObject* parent, const std::string& name,
                               const std::string& text, engine::Vec2 size, engine::Vec2 position,
                               int fontSize = 36);
    // A "Button" picture with a caption and an AnimatedButton named `name` (the driver's press
    // name) that calls `onClick`.
    static AnimatedButton* Button(engine::GameObject* parent, const std::string& name,
                                  const std::string& caption, engine::Vec2 size,
                                  engine::Vec2 position, std::function<void()> onClick);
};

}  // namespace puzzle
