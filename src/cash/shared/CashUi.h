#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace ui {
class AnimatedButton;
}  // namespace ui

namespace cash {

// Parts shared by the cash layer's popup templates.
class CashUi {
  public:
    // The root of a cash popup: a red envelope panel of `size` with its title.
    static std::unique_ptr<engine::GameObject> PopupRoot(const std::string& name, engine::Vec2 size,
                                                         const std::string& title);
    // The round close button ("Close") at the top right of a popup of `size`.
    static ui::AnimatedButton* CloseButton(engine::GameObject* root, engine::Vec2 size,
                                           std::function<void()> onClick);
    // A round button of the cash layer's buttons on a scene: its icon and a short caption
    // under it.
    static ui::AnimatedButton* HudButton(engine::GameObject* canvas, const std::string& name,
                                         const std::string& icon, const std::string& caption,
                                         engine::Vec2 position, std::function<void()> onClick);
    // A button that waits for the server (dimmed) or is ready again.
    static void ShowWaiting(engine::GameObject* button, bool waiting);
    // A left-aligned text.
    static engine::Text* LeftLabel(engine::GameObject* parent, const std::string& name,
                                   engine::Vec2 size, engine::Vec2 position, int fontSize);
};

}  // namespace cash
