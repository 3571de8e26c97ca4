#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A UI text. `text` may carry colour markup: <color=#rrggbb>…</color>.
class Text : public Component {
  public:
    enum class Align { Left, Center, Right };
    Text() = default;
    explicit Text(std::string t, int size = 36) : text(std::move(t)), fontSize(size) {}
    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 36;
    Align align = Align::Center;
    // The display style of titles and numbers: heavier letters inside an outline of
    // `outlineColor`, with a drop shadow.
    bool display = false;
    Color outlineColor{0.24f, 0.1f, 0.36f, 1};
    bool enabled = true;
};

}  // namespace engine
