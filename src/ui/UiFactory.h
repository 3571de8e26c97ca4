#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui {

class AnimatedButton;
class SpriteSwapper;

// Builds the UI objects of the scenes, HUDs and popups: layout boxes in canvas units with
// the origin at the parent's centre, pictures by sprite name, texts, and buttons named by the
// driver's press names. Buttons play the "Button" sound when clicked unless told not to.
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
    // A "Button" picture with a caption (first child, "Caption") and an AnimatedButton that
    // plays "Button" (unless `clickSound` is off: the action plays its own) and calls
    // `onClick`.
    static AnimatedButton* Button(engine::GameObject* parent, const std::string& name,
                                  const std::string& caption, engine::Vec2 size,
                                  engine::Vec2 position, std::function<void()> onClick,
                                  bool clickSound = true);
    // A button whose second child "Icon" shows one of two sprites (an on/off switch).
    static SpriteSwapper* IconButton(engine::GameObject* parent, const std::string& name,
                                     const std::string& caption, const std::string& onSprite,
                                     const std::string& offSprite, engine::Vec2 size,
                                     engine::Vec2 position, std::function<void()> onClick);
    // A full-screen canvas of its own at `sortingOrder`, covered with `shade`: while it is
    // shown, presses reach only its own buttons and every other press falls on it.
    static engine::GameObject* ModalLayer(engine::GameObject* parent, const std::string& name,
                                          int sortingOrder, engine::Color shade);
    // The root of a popup template: a "Panel" picture of `size` with a title text "Title"
    // in the display style.
    static std::unique_ptr<engine::GameObject> PopupRoot(const std::string& name, engine::Vec2 size,
                                                         const std::string& title);
};

}  // namespace ui
