/*
 * Opens and closes a scene's modal popups as stacks. Opening runs as a task that builds a fading
 * dark panel, then the popup, and records both; closing pops the newest entries and removes the
 * panel after its fade. currentPopups and popupPaths_ must be pushed and popped together, because
 * closing checks only the first for emptiness.
 */
#include "shell/BaseScene.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shell/Popup.h"

using namespace engine;

Task BaseScene::OpenPopupTask(BaseScene* scene, std::string path,
                              std::function<void(GameObject*)> onOpened) {
    // Templates load asynchronously: the popup is in place one frame later.
    co_await NextFrame();
    if (!Templates::Exists(path)) {
        Log::Error("popup not found: " + path);
        co_return;
    }
    GameObject* parent = scene->canvas ? scene->canvas : scene->gameObject;
    GameObject* panel = parent->CreateChild("Panel");
    panel->AddComponent<RectTransform>(Vec2{0, 0}, true);
    auto* image = panel->AddComponent<Image>();
    // Starts fully transparent, as the fade below begins from the image's current alpha.
    image->color = Color(0, 0, 0, 0);
    auto* panelCanvas = panel->AddComponent<Canvas>();
    panelCanvas->overrideSorting = true;
    panelCanvas->sortingLayer = "UI";
    panelCanvas->sortingOrder = -1;
    scene->currentPanels.push_back(panel);
    scene->FadeIn(image, kPanelFadeTime);

    GameObject* popup = Templates::Instantiate(path, parent);
    if (auto* p = popup->GetComponent<Popup>())
        p->parentScene = scene;
    // The callback runs before the popup is pushed, so inside it TopPopup still gives the previous
    // popup or nullptr.
    if (onOpened)
        onOpened(popup);
    scene->currentPopups.push_back(popup);
    scene->popupPaths_.push_back(path);
    EventLog::Record({{"popup", path}, {"open", true}});
}

void BaseScene::CloseCurrentPopup() {
    if (currentPopups.empty())
        return;
    // A Popup component gets to handle its own closing; an object without one is taken off the
    // stack directly.
    if (auto* p = currentPopups.back()->GetComponent<Popup>())
        p->Close();
    else
        ClosePopup();
}

// The popup's object is not destroyed here: only its stack entries and its panel go.
void BaseScene::ClosePopup() {
    if (currentPopups.empty())
        return;
    GameObject* popup = currentPopups.back();
    currentPopups.pop_back();
    std::string path = popupPaths_.back();
    popupPaths_.pop_back();
    EventLog::Record({{"popup", path}, {"open", false}});
    (void)popup;
    if (currentPanels.empty())
        return;
    GameObject* panel = currentPanels.back();
    currentPanels.pop_back();
    uint64_t panelId = panel->Id();
    // The panel may disappear during the fade, so the callback looks it up by id instead of
    // keeping the pointer.
    FadeOut(panel->GetComponent<Image>(), kPanelFadeTime, [panelId] {
        if (GameObject* p = World::Get().FindById(panelId))
            World::Get().Destroy(p);
    });
}

std::vector<std::string> BaseScene::OpenPopupPaths() const {
    return popupPaths_;
}

void BaseScene::FadeIn(Image* image, float time) {
    gameObject->StartTask(Fade(image->gameObject->Id(), image, kPanelAlpha, time, nullptr));
}

void BaseScene::FadeOut(Image* image, float time, std::function<void()> onComplete) {
    gameObject->StartTask(Fade(image->gameObject->Id(), image, 0, time, std::move(onComplete)));
}

Task BaseScene::Fade(uint64_t imageOwner, Image* image, float to, float time,
                     std::function<void()> onComplete) {
    const float from = image->color.a;
    for (float t = 0; t < time;) {
        co_await NextFrame();
        // If the image's owner is gone, the fade stops here and onComplete is not called.
        if (!World::Get().FindById(imageOwner))
            co_return;
        t += Time::DeltaTime();
        // Fading from 0 to 0.859375 over 0.2 s gives about 0.43 at t = 0.1. min stops a long last
        // frame from overshooting.
        image->color.a = from + (to - from) * std::min(1.f, t / time);
    }
    // A time of 0 skips the loop, so the end value is set without waiting a frame.
    image->color.a = to;
    if (onComplete)
        onComplete();
}
