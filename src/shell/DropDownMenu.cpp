/*
 * Folds and unfolds a panel by moving its size toward a target a little every frame. Start
 * measures the panel and leaves it folded, so it has to run before a press is handled. The press
 * handlers only set the target through AnimateTo; Update does the moving and switches the panel
 * off once it has folded.
 */
#include "shell/DropDownMenu.h"

#include <cmath>

#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shell/AnimationHelper.h"

using engine::Vec2;

namespace shell {

namespace {

// `from` moved toward `to` by at most `maxStep` along the straight line.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The last step returns `to` itself, not a computed point, so Update can test for arrival with
    // plain equality. At 2000 units per second and a frame of 0.02 s, maxStep is 40.
    if (length <= maxStep || length == 0)
        return to;
    return from + d * (maxStep / length);
}

}  // namespace

void DropDownMenu::Start() {
    engine::RectTransform* panel = dropDownRectTransform.Get();
    if (!panel)
        return;
    // Must be read before SetPanelSize below overwrites it with the folded size.
    openSize = panel->size;
    collapsedSize = openVertical ? Vec2{openSize.x, 0} : Vec2{0, openSize.y};
    SetPanelSize(*panel, collapsedSize);
    panel->gameObject->SetActive(false);
    if (engine::GameObject* gear = settingsButton.Get())
        gear->SetLocalEulerAngles({0, 0, collapsedRotation});
    optionsMenuCollapsed = true;
    targetSize = collapsedSize;
    targetRotation = collapsedRotation;
}

void DropDownMenu::openCollapseMenu() {
    // A press during the animation turns it round from the size reached so far.
    optionsMenuCollapsed = !optionsMenuCollapsed;
    if (optionsMenuCollapsed) {
        AnimateTo(collapsedSize, collapsedRotation);
        return;
    }
    // The open panel lies over everything its parent holds, whatever was added after it.
    if (engine::GameObject* parent = gameObject->Parent())
        gameObject->SetSiblingIndex(parent->Children().size() - 1);
    AnimateTo(openSize, openRotation);
}

void DropDownMenu::collapseMenu() {
    optionsMenuCollapsed = true;
    AnimateTo(collapsedSize, collapsedRotation);
}

void DropDownMenu::AnimateTo(Vec2 size, float rotation) {
    targetSize = size;
    targetRotation = rotation;
    isAnimating = true;
    if (engine::RectTransform* panel = dropDownRectTransform.Get())
        panel->gameObject->SetActive(true);
}

// Moves the centre so that the pivot point stays put: with pivot (0.5, 1) and a height growing by
// 100, shift.y is -0.5 * 100 = -50, so the centre drops by 50 while the top edge stays. Children
// take the opposite shift to cancel their parent's move. The change has to be taken before the new
// size is stored.
void DropDownMenu::SetPanelSize(engine::RectTransform& panel, Vec2 size) const {
    const Vec2 towardPivot{panelPivot.x - 0.5f, panelPivot.y - 0.5f};
    const Vec2 change = size - panel.size;
    const engine::Vec3 shift{-towardPivot.x * change.x, -towardPivot.y * change.y, 0};
    panel.size = size;
    panel.gameObject->localPosition = panel.gameObject->localPosition + shift;
    for (const auto& child : panel.gameObject->Children())
        child->localPosition = child->localPosition - shift;
}

bool DropDownMenu::PressOnMenu() {
    const uint64_t id = engine::Input::PressedInterfaceObject();
    // Only the pressed object's own tag counts, not its parents'; id 0 is taken as a press outside
    // the menu.
    const engine::GameObject* pressed = id ? engine::World::Get().FindById(id) : nullptr;
    return pressed && pressed->tag == kTag;
}

void DropDownMenu::Update() {
    if (autoCollapseOnScreenPress && !optionsMenuCollapsed && engine::Input::PressBegan() &&
        !PressOnMenu())
        collapseMenu();
    if (!isAnimating)
        return;
    engine::RectTransform* panel = dropDownRectTransform.Get();
    if (!panel) {
        isAnimating = false;
        return;
    }
    SetPanelSize(*panel,
                 MoveTowards(panel->size, targetSize, collapseTime * engine::Time::DeltaTime()));
    if (engine::GameObject* gear = settingsButton.Get())
        gameObject->StartTask(AnimationHelper::AnimateLocalEulerAngles(
            kGearTurnTime, gear, gear->LocalEulerAngles(), {0, 0, targetRotation},
            engine::CurveOf(engine::Ease::InOutQuad)));
    if (panel->size == targetSize) {
        isAnimating = false;
        if (optionsMenuCollapsed)
            panel->gameObject->SetActive(false);
    }
}

}  // namespace shell
