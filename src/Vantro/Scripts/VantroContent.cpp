/*
 * Builds the popup objects in code and registers them, with the manager and the settings menu, as
 * templates. RegisterVantroContent hands Templates the builder functions, so nothing is built at
 * that point. Each builder returns a new object tree that the caller owns, with the component's
 * pointers and button callbacks already connected.
 */
#include "Vantro/Scripts/VantroContent.h"

#include "Vantro/Scripts/Ad/InterTipPopup.h"
#include "Vantro/Scripts/Ad/PopupView.h"
#include "Vantro/Scripts/Ad/TermTranslations.h"
#include "Vantro/Scripts/Setting/SettingsMenuTemplate.h"
#include "Vantro/Scripts/VantroManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "ui/AnimatedButton.h"

using namespace engine;

using ui::AnimatedButton;

namespace vantro {

namespace {

const Vec2 kPopupSize{560, 360};
const Vec2 kButtonSize{200, 80};

const Vec2 kCloseSize{64, 64};

// An empty label chooses the close cross: 64 by 64 and no text child. Any other label gives a 200
// by 80 button with the label as a child. The button is returned so that a view can keep hold of
// it.
GameObject* AddButton(GameObject* parent, const char* name, const std::string& label, Vec3 at,
                      std::function<void()> onClick) {
    GameObject* button = parent->CreateChild(name);
    button->localPosition = at;
    button->AddComponent<RectTransform>(label.empty() ? kCloseSize : kButtonSize);
    button->AddComponent<Image>()->sprite = label.empty() ? "CloseCross" : "Button";
    button->AddComponent<AnimatedButton>()->onClick.push_back(std::move(onClick));
    if (!label.empty())
        button->CreateChild("Label")->AddComponent<Text>(label, 30);
    return button;
}

std::unique_ptr<GameObject> BuildPopupView() {
    auto obj = std::make_unique<GameObject>("PopupView");
    obj->AddComponent<RectTransform>(kPopupSize);
    // The game's dark popup panel under the notice's light text.
    obj->AddComponent<Image>()->sprite = "Panel";
    // The button callbacks keep this raw pointer. It stays good when the unique_ptr is handed on,
    // because that moves ownership and not the object, and the buttons belong to the same tree as
    // the view.
    auto* view = obj->AddComponent<PopupView>();
    GameObject* title = obj->CreateChild("Title");
    title->localPosition = {0, 136, 0};
    title->AddComponent<RectTransform>(Vec2{400, 56});
    title->AddComponent<Text>(Texts::Get("ad.notice"), 34)->display = true;
    GameObject* description = obj->CreateChild("descriptionText");
    description->localPosition = {0, 30, 0};
    description->AddComponent<RectTransform>(Vec2{500, 160});
    // Shares its place and size with descriptionLines below, so it starts disabled to keep the two
    // texts from being drawn over each other.
    view->descriptionText = description->AddComponent<Text>("", 32);
    view->descriptionText->enabled = false;
    GameObject* lines = obj->CreateChild("descriptionLines");
    lines->localPosition = {0, 30, 0};
    lines->AddComponent<RectTransform>(Vec2{500, 160});
    view->descriptionLines = lines->AddComponent<Text>("", 32);
    view->closeButton =
        AddButton(obj.get(), "closeButton", "", {236, 136, 0}, [view] { view->OnClose(); });
    const std::string ok = Texts::Get("alert.ok");
    // Two button layouts share this row. The pair below stands 240 apart, leaving a gap of 40
    // between buttons 200 wide, but this one is only 120 from each and would overlap both, so it
    // can't be shown together with them.
    view->yesBtn01 = AddButton(obj.get(), "yesBtn01", ok, {0, -110, 0}, [view] { view->OnOK(); });
    view->yesBtn02 =
        AddButton(obj.get(), "yesBtn02", ok, {-120, -110, 0}, [view] { view->OnOK(); });
    view->cancelBtn02 = AddButton(obj.get(), "cancelBtn02", Texts::Get("store.cancel"),
                                  {120, -110, 0}, [view] { view->OnClose(); });
    return obj;
}

std::unique_ptr<GameObject> BuildInterTip() {
    auto obj = std::make_unique<GameObject>("InterTipPopup");
    obj->AddComponent<RectTransform>(Vec2{480, 160});
    obj->AddComponent<Image>()->sprite = "Panel";
    obj->AddComponent<InterTipPopup>();
    // The translation is looked up when the builder runs, not at registration.
    obj->CreateChild("Text")->AddComponent<Text>(TermTranslations::Get("AD/INTERTIP"), 32);
    return obj;
}

}  // namespace

void RegisterVantroContent() {
    Templates::Register(VantroManager::kTemplate, [] {
        auto obj = std::make_unique<GameObject>(VantroManager::kObjectName);
        obj->AddComponent<VantroManager>();
        return obj;
    });
    Templates::Register(PopupView::kTemplate, BuildPopupView);
    Templates::Register(InterTipPopup::kTemplate, BuildInterTip);
    SettingsMenuTemplate::Register();
}

}  // namespace vantro
