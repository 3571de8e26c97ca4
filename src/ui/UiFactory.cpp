/*
 * Assembles UI objects in layers: `Box` makes the child with its layout, `Picture` and `Label` add
 * a component to a box, and `Button` and `IconButton` combine those. The pointers returned refer
 * to objects held by their parent, except that `PopupRoot` hands its caller an object with no
 * parent.
 */
#include "ui/UiFactory.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/AnimatedButton.h"
#include "ui/PlaySound.h"
#include "ui/SpriteSwapper.h"

using engine::GameObject;
using engine::Vec2;

namespace ui {

namespace {
constexpr int kCaptionFontSize = 34;
constexpr int kTitleFontSize = 48;
// Distance of the title's centre below the panel's top edge: in a panel 800 high it lies at 400 -
// 70 = 330.
constexpr float kTitleMargin = 70;
// Kept free at both ends of the title: a panel 600 wide leaves it 600 - 180 = 420.
constexpr float kTitleCornerRoom = 90;
}  // namespace

GameObject* UiFactory::Box(GameObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    GameObject* obj = parent->CreateChild(name);
    obj->AddComponent<engine::RectTransform>(size);
    obj->localPosition = {position.x, position.y, 0};
    return obj;
}

engine::Image* UiFactory::Picture(GameObject* parent, const std::string& name,
                                  const std::string& sprite, Vec2 size, Vec2 position) {
    auto* image = Box(parent, name, size, position)->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

engine::Text* UiFactory::Label(GameObject* parent, const std::string& name, const std::string& text,
                               Vec2 size, Vec2 position, int fontSize) {
    return Box(parent, name, size, position)->AddComponent<engine::Text>(text, fontSize);
}

AnimatedButton* UiFactory::Button(GameObject* parent, const std::string& name,
                                  const std::string& caption, Vec2 size, Vec2 position,
                                  std::function<void()> onClick, bool clickSound) {
    GameObject* obj = Picture(parent, name, "Button", size, position)->gameObject;
    // The caption box has the button's full size and is centred on it. It is created before any
    // other child, which keeps it first when `IconButton` adds its icon.
    Label(obj, "Caption", caption, size, {0, 0}, kCaptionFontSize);
    obj->AddComponent<engine::Animator>();
    auto* button = obj->AddComponent<AnimatedButton>();
    if (clickSound) {
        auto* sound = obj->AddComponent<PlaySound>();
        // The component is captured by pointer; it sits on the same object as the button that
        // holds this callback. The sound comes ahead of the caller's action in `onClick`.
        button->onClick.push_back([sound] { sound->Play("Button"); });
    }
    // An empty function is left out, because calling one throws. Callers such as `Toggle::Create`
    // pass nullptr and add their action later.
    if (onClick)
        button->onClick.push_back(std::move(onClick));
    return button;
}

GameObject* UiFactory::ModalLayer(GameObject* parent, const std::string& name, int sortingOrder,
                                  engine::Color shade) {
    GameObject* layer = parent->CreateChild(name);
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    canvas->modal = true;
    // Built without `Box`, as the layer takes the same zero size and `true` flag as the panel
    // under a scene's popup, not a size and position of its own.
    layer->AddComponent<engine::RectTransform>(Vec2{0, 0}, true);
    layer->AddComponent<engine::Image>()->color = shade;
    return layer;
}

SpriteSwapper* UiFactory::IconButton(GameObject* parent, const std::string& name,
                                     const std::string& caption, const std::string& onSprite,
                                     const std::string& offSprite, Vec2 size, Vec2 position,
                                     std::function<void()> onClick) {
    // The click runs only the sound and `onClick`; nothing here swaps the icon, so the caller does
    // that through the returned swapper.
    AnimatedButton* button = Button(parent, name, caption, size, position, std::move(onClick));
    // On a 300 by 100 button the icon is 70 square and centred at x = 100, which leaves 15 units
    // to the right edge. It starts with `onSprite`, whatever the setting it stands for.
    GameObject* icon = Picture(button->gameObject, "Icon", onSprite, {size.y * 0.7f, size.y * 0.7f},
                               {size.x / 2 - size.y * 0.5f, 0})
                           ->gameObject;
    // Put on the icon and not on the button, because `SpriteSwapper::Awake` takes the image of its
    // own object.
    auto* swapper = icon->AddComponent<SpriteSwapper>();
    swapper->enabledSprite = onSprite;
    swapper->disabledSprite = offSprite;
    return swapper;
}

std::unique_ptr<GameObject> UiFactory::PopupRoot(const std::string& name, Vec2 size,
                                                 const std::string& title) {
    // The caller owns the root, and its children go with it.
    auto obj = std::make_unique<GameObject>(name);
    obj->AddComponent<engine::RectTransform>(size);
    obj->AddComponent<engine::Image>()->sprite = "Panel";
    // Clear of a close button in either top corner: a long title is set smaller instead.
    Label(obj.get(), "Title", title, {size.x - 2 * kTitleCornerRoom, 80},
          {0, size.y / 2 - kTitleMargin}, kTitleFontSize)
        ->display = true;
    return obj;
}

}  // namespace ui
