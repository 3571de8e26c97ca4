/*
 * Builds the cash layer's popups and buttons by taking plain widgets from UiFactory and swapping
 * in the cash layer's own sprites. It keeps no state: callers pass in the parent object and the
 * click handler and get back the part that was made. PopupRoot hands over ownership of the panel,
 * while the other builders return raw pointers to what UiFactory made.
 */
#include "cash/shared/CashUi.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using ui::AnimatedButton;
using ui::UiFactory;

namespace cash {

namespace {
const engine::Vec2 kCloseSize{72, 72};
constexpr float kCloseInset = 48;
const engine::Vec2 kHudButtonSize{96, 96};
}  // namespace

AnimatedButton* CashUi::HudButton(engine::GameObject* canvas, const std::string& name,
                                  const std::string& icon, const std::string& caption,
                                  engine::Vec2 position, std::function<void()> onClick) {
    // The button's own text stays empty because the caption is a separate label placed under the
    // icon.
    AnimatedButton* button =
        UiFactory::Button(canvas, name, "", kHudButtonSize, position, std::move(onClick));
    button->gameObject->GetComponent<engine::Image>()->sprite = "CashHudButton";
    UiFactory::Picture(button->gameObject, "Icon", icon, {64, 64}, {0, 8});
    // 24 canvas units: still 12 px on a 360 px wide screen.
    UiFactory::Label(button->gameObject, "Title", caption, {124, 32}, {0, -42}, 24);
    return button;
}

std::unique_ptr<engine::GameObject> CashUi::PopupRoot(const std::string& name, engine::Vec2 size,
                                                      const std::string& title) {
    auto obj = UiFactory::PopupRoot(name, size, title);
    obj->GetComponent<engine::Image>()->sprite = "HongbaoPanel";
    return obj;
}

AnimatedButton* CashUi::CloseButton(engine::GameObject* root, engine::Vec2 size,
                                    std::function<void()> onClick) {
    // The centre sits 48 in from the top and right edges: a popup of 600 by 800 gives (252, 352),
    // which leaves 12 between the 72 wide cross and each of those edges.
    AnimatedButton* button =
        UiFactory::Button(root, "Close", "", kCloseSize,
                          {size.x / 2 - kCloseInset, size.y / 2 - kCloseInset}, std::move(onClick));
    button->gameObject->GetComponent<engine::Image>()->sprite = "CloseCross";
    return button;
}

engine::Text* CashUi::LeftLabel(engine::GameObject* parent, const std::string& name,
                                engine::Vec2 size, engine::Vec2 position, int fontSize) {
    engine::Text* text = UiFactory::Label(parent, name, "", size, position, fontSize);
    text->align = engine::Text::Align::Left;
    return text;
}

// Only the picture's alpha changes, so clicks are not blocked here. A null button or one without
// an Image is ignored.
void CashUi::ShowWaiting(engine::GameObject* button, bool waiting) {
    constexpr float kWaitingAlpha = 0.5f;
    if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr)
        image->color.a = waiting ? kWaitingAlpha : 1.0f;
}

}  // namespace cash
