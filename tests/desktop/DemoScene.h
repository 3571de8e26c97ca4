#pragma once
#include <string>

namespace ui {
class AnimatedButton;
}  // namespace ui
namespace ui {
class BaseScene;
}  // namespace ui
namespace engine {
class GameObject;
}

// A small scene of the shapes the game builds, for the presentation tests: a camera, a 9×9
// board of colour blocks with background cells, a HUD canvas (texts, progress bar, stars, a
// button) and, on request, a popup over its dark panel.
struct DemoScene {
    ui::BaseScene* scene = nullptr;
    engine::GameObject* board = nullptr;
    ui::AnimatedButton* hudButton = nullptr;
    int hudClicks = 0;

    // Builds it in the current world; board cell (x, y) holds colour (x + y) % 6.
    void Build();
    // Registers and opens a popup "Test/DemoPopup" with a button "Ok" (runs a frame).
    void OpenPopup();
    // Board cell centre in world units.
    static float CellX(int x);
    static float CellY(int y);
};
