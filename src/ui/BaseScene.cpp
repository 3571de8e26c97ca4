/*
 * Keeps a scene's popup stack as three parallel vectors, `currentPopups`, `currentPanels` and
 * `popupPaths_`, where one index means one popup. Opening is a task that waits a frame, builds the
 * dark panel and the popup, and then adds an entry to each vector. Closing, from the scene or from
 * `Popup::Close`, ends in `RemoveEntry`, which erases the index from all three and fades the panel
 * out. Fades are tasks started on the scene's own object.
 */
#include "ui/BaseScene.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "ui/Popup.h"

using namespace engine;

namespace ui {

namespace {
// A popup counts as open until its object is destroyed or marked for destruction.
bool Live(const ObjectHandle& popup) {
    const GameObject* obj = popup.Get();
    return obj && !obj->MarkedForDestroy();
}
}  // namespace

// Climbs from `element` through its parents until it meets a scene's canvas, so the canvas itself
// counts as held. A scene already marked for destruction yields nullptr, not a search for another
// one.
BaseScene* BaseScene::Holding(const GameObject* element) {
    for (const auto& root : World::Get().Roots()) {
        std::vector<BaseScene*> scenes;
        root->GetComponentsInChildren(scenes);
        for (BaseScene* scene : scenes)
            for (const GameObject* o = element; o && scene->canvas; o = o->Parent())
                if (o == scene->canvas)
                    return scene->gameObject->MarkedForDestroy() ? nullptr : scene;
    }
    return nullptr;
}

// `path` and `onOpened` are taken by value because the task goes on a frame later, when the
// caller's own strings may be gone.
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
    // Starts fully transparent, because `Fade` takes the image's current alpha as its starting
    // point.
    image->color = Color(0, 0, 0, 0);
    auto* panelCanvas = panel->AddComponent<Canvas>();
    panelCanvas->overrideSorting = true;
    panelCanvas->sortingLayer = "UI";
    panelCanvas->sortingOrder = -1;
    scene->FadeIn(image, kPanelFadeTime);

    GameObject* popup = Templates::Instantiate(path, parent);
    if (auto* p = popup->GetComponent<Popup>())
        p->SetParentScene(scene);
    // Dead entries go before the new one is added. The three additions below belong together: an
    // entry missing from one vector would shift every later index.
    scene->DropDestroyed();
    scene->currentPanels.emplace_back(panel);
    scene->currentPopups.emplace_back(popup);
    scene->popupPaths_.push_back(path);
    // Called once the entry is on the stack, so the callback can already find the popup with
    // `TopPopup` or close it.
    if (onOpened)
        onOpened(popup);
    EventLog::Record({{"popup", path}, {"open", true}});
}

void BaseScene::CloseCurrentPopup() {
    GameObject* top = TopPopup();
    if (!top)
        return;
    // A `Popup` tells its listeners and then takes itself off the stack through its parent scene;
    // an object without that component has its entry removed directly.
    if (auto* p = top->GetComponent<Popup>())
        p->Close();
    else
        ClosePopup(top);
}

void BaseScene::ClosePopup() {
    // Without this the last entry could belong to a popup that is already gone, and the live one
    // below it would stay open.
    DropDestroyed();
    if (!currentPopups.empty())
        RemoveEntry(currentPopups.size() - 1);
}

void BaseScene::ClosePopup(const GameObject* popup) {
    for (size_t i = currentPopups.size(); i-- > 0;)
        if (currentPopups[i].Refers(popup)) {
            RemoveEntry(i);
            break;
        }
    DropDestroyed();
}

GameObject* BaseScene::TopPopup() const {
    // Being const, this can't drop dead entries, so it steps over them from the top down.
    for (auto it = currentPopups.rbegin(); it != currentPopups.rend(); ++it)
        if (Live(*it))
            return it->Get();
    return nullptr;
}

// `index` must be valid in all three vectors. The path and panel handle are copied first, since
// the erasures shift or end the elements they come from.
void BaseScene::RemoveEntry(size_t index) {
    const std::string path = popupPaths_[index];
    const ObjectHandle panelHandle = currentPanels[index];
    currentPopups.erase(currentPopups.begin() + static_cast<std::ptrdiff_t>(index));
    currentPanels.erase(currentPanels.begin() + static_cast<std::ptrdiff_t>(index));
    popupPaths_.erase(popupPaths_.begin() + static_cast<std::ptrdiff_t>(index));
    EventLog::Record({{"popup", path}, {"open", false}});
    GameObject* panel = panelHandle.Get();
    if (!panel)
        return;
    // The callback keeps the id and not the pointer: the panel may be destroyed by other means
    // before the fade ends, and the lookup then finds nothing.
    const uint64_t panelId = panel->Id();
    FadeOut(panel->GetComponent<Image>(), kPanelFadeTime, [panelId] {
        if (GameObject* p = World::Get().FindById(panelId))
            World::Get().Destroy(p);
    });
}

void BaseScene::DropDestroyed() {
    // Runs from the top down so that erasing entry i leaves the indexes still to be visited
    // unchanged.
    for (size_t i = currentPopups.size(); i-- > 0;)
        if (!Live(currentPopups[i]))
            RemoveEntry(i);
}

std::vector<std::string> BaseScene::OpenPopupPaths() const {
    std::vector<std::string> paths;
    for (size_t i = 0; i < currentPopups.size(); ++i)
        if (Live(currentPopups[i]))
            paths.push_back(popupPaths_[i]);
    return paths;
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
        // `image` may dangle after a wait, so its owner is looked up by id before it is touched.
        // If the owner is gone, `onComplete` is not called.
        if (!World::Get().FindById(imageOwner))
            co_return;
        t += Time::DeltaTime();
        image->color.a = from + (to - from) * std::min(1.f, t / time);
    }
    image->color.a = to;
    if (onComplete)
        onComplete();
}

}  // namespace ui
