#pragma once
#include "engine/Component.h"
#include "engine/ComponentRef.h"
#include "engine/Math.h"
#include "engine/ObjectHandle.h"
#include "engine/RectTransform.h"

namespace shell {

// The fold-out settings menu: the gear button opens and closes a panel that grows to its open
// size at `collapseTime` size units per second while the gear turns between two angles; a press
// anywhere outside the menu closes it. The panel is inactive while it is fully folded, so that
// nothing in it takes a press. Layout boxes grow about their centre; the panel instead keeps the
// point `panelPivot` of its box in place (by default the middle of its top edge, so that it
// hangs from the gear), and its contents keep their places on the screen.
class DropDownMenu : public engine::Behaviour {
  public:
    // The tag of the interface elements whose presses leave an open menu open.
    static constexpr const char* kTag = "DropDownMenu";
    // The gear's turn toward its target, started in every frame of the fold.
    static constexpr float kGearTurnTime = 0.2f;

    engine::ObjectHandle settingsButton;
    engine::ComponentRef<engine::RectTransform> dropDownRectTransform;
    bool autoCollapseOnScreenPress = true;
    bool openVertical = true;
    // A speed in size units per second.
    float collapseTime = 2000;
    engine::Vec2 collapsedSize;
    engine::Vec2 openSize;
    float collapsedRotation = 90;
    float openRotation = 45;
    bool optionsMenuCollapsed = true;
    engine::Vec2 targetSize;
    float targetRotation = 0;
    bool isAnimating = false;
    // The fixed point of the panel, (0, 0) its bottom left corner, (1, 1) its top right.
    engine::Vec2 panelPivot{0.5f, 1};

    // Takes the panel's size as the open size and folds the menu at once.
    void Start() override;
    void Update() override;
    // The gear: opens a folded menu, folds an open one.
    void openCollapseMenu();
    // Folds the menu (it counts as folded from now on, so the next gear press opens it).
    void collapseMenu();

  private:
    void AnimateTo(engine::Vec2 size, float rotation);
    void SetPanelSize(engine::RectTransform& panel, engine::Vec2 size) const;
    // Whether this frame's press began on an element of the menu.
    static bool PressOnMenu();
};

}  // namespace shell
