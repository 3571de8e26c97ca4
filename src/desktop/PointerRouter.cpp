/*
 * Decides at press time who owns the pointer and keeps that decision until the release. Down asks
 * ButtonAt for a button and remembers its object's id, or else reports the press as blocked or
 * passes it to the game's input. Up then either ends the game press or looks up the button again
 * and clicks it if it is the same one. At most one of held_ and gamePressed_ is set at a time.
 */
#include "desktop/PointerRouter.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScene.h"
#include "ui/Popup.h"

using namespace engine;

using ui::AnimatedButton;
using ui::BaseScene;

namespace desktop {

namespace {
// The border counts as inside, and a negative size counts by its magnitude.
bool Contains(const HitTarget& t, Vec2 p) {
    return std::fabs(p.x - t.centre.x) <= std::fabs(t.size.x) / 2 &&
           std::fabs(p.y - t.centre.y) <= std::fabs(t.size.y) / 2;
}

// An object counts as under itself.
bool IsUnder(const GameObject* obj, const GameObject* ancestor) {
    for (; obj; obj = obj->Parent())
        if (obj == ancestor)
            return true;
    return false;
}

// The top popup of the first scene that has one open.
const GameObject* TopPopup(const World& world) {
    for (const auto& root : world.Roots()) {
        if (!root->ActiveSelf())
            continue;
        std::vector<BaseScene*> scenes;
        root->GetComponentsInChildren(scenes);
        for (auto* scene : scenes)
            if (scene->HasOpenPopups())
                return scene->TopPopup();
    }
    return nullptr;
}
}  // namespace

AnimatedButton* PointerRouter::ButtonAt(const DrawList& layout, const World& world, Vec2 point,
                                        bool* blocked) {
    // The layout is the last frame drawn: what was destroyed since is passed by.
    auto alive = [&world](const GameObject* obj, uint64_t id) {
        // The id is looked up and the pointer only compared, never followed, since the object may
        // be gone.
        return obj && world.FindById(id) == obj;
    };
    // A modal canvas above everything takes the pointer first, then the top popup.
    const GameObject* popup =
        alive(layout.Modal(), layout.ModalId()) ? layout.Modal() : TopPopup(world);
    if (blocked)
        *blocked = popup != nullptr;
    const auto& targets = layout.Targets();
    // Goes from the last target to the first, so later ones win.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        // The alive test must come before any use of it->object.
        if (it->blocked || !alive(it->object, it->id) || !it->object->ActiveInHierarchy() ||
            !Contains(*it, point))
            continue;
        if (popup && !IsUnder(it->object, popup))
            continue;
        auto* button = it->object->GetComponent<AnimatedButton>();
        // A target without an interactable button does not end the search; those before it in the
        // list are still tried.
        if (button && button->interactable)
            return button;
    }
    return nullptr;
}

PointerRouter::Outcome PointerRouter::Down(const DrawList& layout, const World& world, Vec2 point) {
    bool blocked = false;
    // Clears what an earlier press without a release may have left.
    held_ = 0;
    gamePressed_ = false;
    if (AnimatedButton* button = ButtonAt(layout, world, point, &blocked)) {
        held_ = button->gameObject->Id();
        Input::InterfacePressed(held_);
        return Outcome::Button;
    }
    if (blocked) {
        Input::InterfacePressed(0);
        return Outcome::Blocked;
    }
    gamePressed_ = true;
    Input::PointerDown(point);
    return Outcome::Game;
}

bool PointerRouter::Up(const DrawList& layout, const World& world, Vec2 point) {
    // A press that began in the game also ends there, even over a button or popup.
    if (gamePressed_) {
        gamePressed_ = false;
        Input::PointerUp(point);
        return false;
    }
    const uint64_t held = held_;
    // Cleared before the click, so each press clicks at most once.
    held_ = 0;
    if (!held)
        return false;
    AnimatedButton* button = ButtonAt(layout, world, point, nullptr);
    // Comparing ids avoids keeping a pointer to a button that may be destroyed while held. A popup
    // opened since the press also stops the click, unless the button belongs to it.
    if (!button || button->gameObject->Id() != held)
        return false;
    return button->Click();
}

void PointerRouter::Move(Vec2 point) {
    Input::PointerMove(point);
}

}  // namespace desktop
