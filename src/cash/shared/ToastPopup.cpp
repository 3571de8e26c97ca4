/*
 * Shows a short message over the scene and takes it away again. Register stores a builder for the
 * template and has to run before Show can make a toast from it. Show then fills in the text, and
 * Start launches the timed removal.
 */
#include "cash/shared/ToastPopup.h"

#include "engine/Canvas.h"
#include "engine/EventLog.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace cash {

using namespace engine;

void ToastPopup::Start() {
    gameObject->StartTask(RemoveLater(gameObject));
}

// Static and given the object itself, so the task does not touch the component after the wait.
Task ToastPopup::RemoveLater(GameObject* self) {
    co_await Wait(kLifetime);
    World::Get().Destroy(self);
}

void ToastPopup::ChangeTipText(const std::string& tip) {
    if (TipText)
        TipText->text = tip;
    // Recorded even when the toast has no text object.
    EventLog::Record({{"toast", tip}});
}

ToastPopup* ToastPopup::Show(const std::string& tip) {
    GameObject* obj = Templates::Instantiate(kTemplate, World::Get().FindByName("Canvas"));
    // Without an instance or its component nothing is shown, and the caller gets null.
    ToastPopup* toast = obj ? obj->GetComponent<ToastPopup>() : nullptr;
    if (toast)
        toast->ChangeTipText(tip);
    return toast;
}

void ToastPopup::Register() {
    Templates::Register(kTemplate, [] {
        auto obj = std::make_unique<GameObject>("ToastPopup");
        obj->AddComponent<RectTransform>(Vec2{600, 84});
        obj->localPosition = {0, -260, 0};
        obj->AddComponent<Image>()->sprite = "ToastBack";
        auto* canvas = obj->AddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kSortingOrder;
        GameObject* text = obj->CreateChild("TipText");
        text->AddComponent<RectTransform>(Vec2{560, 70});
        auto* toast = obj->AddComponent<ToastPopup>();
        toast->TipText = text->AddComponent<Text>("", 32);
        return obj;
    });
}

}  // namespace cash
