/*
 * Creates UI objects in layers: Picture and Label add one component to a Box, and Button adds a
 * caption, an animator and a click handler to a Picture. Objects are created as children of the
 * given parent, which must not be null, and the returned pointers do not own them.
 */
#include "puzzle/UiFactory.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "shell/AnimatedButton.h"

namespace puzzle {

engine::GameObject* UiFactory::Box(engine::GameObject* parent, const std::string& name,
                                   engine::Vec2 size, engine::Vec2 position) {
    engine::GameObject* obj = parent->CreateChild(name);
    obj->AddComponent<engine::RectTransform>(size);
    // Relative to the parent, so moving a parent takes its children along.
    obj->localPosition = {position.x, position.y, 0};
    return obj;
}

engine::Image* UiFactory::Picture(engine::GameObject* parent, const std::string& name,
                                  const std::string& sprite, engine::Vec2 size,
                                  engine::Vec2 position) {
    auto* image = Box(parent, name, size, position)->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

engine::Text* UiFactory::Label(engine::GameObject* parent, const std::string& name,
                               const std::string& text, engine::Vec2 size, engine::Vec2 position,
                               int fontSize) {
    return Box(parent, name, size, position)->AddComponent<engine::Text>(text, fontSize);
}

AnimatedButton* UiFactory::Button(engine::GameObject* parent, const std::string& name,
                                  const std::string& caption, engine::Vec2 size,
                                  engine::Vec2 position, std::function<void()> onClick) {
    engine::Image* image = Picture(parent, name, "Button", size, position);
    engine::GameObject* obj = image->gameObject;
    // The caption is a child with the button's own size, so it stays centred and moves with it.
    if (!caption.empty())
        Label(obj, "Caption", caption, size, {0, 0}, 34);
    obj->AddComponent<engine::Animator>();
    auto* button = obj->AddComponent<AnimatedButton>();
    // Handlers form a list, so a caller can add more through the returned button. Whatever
    // `onClick` captures must stay valid as long as the button can be pressed.
    button->onClick.push_back(std::move(onClick));
    return button;
}

}  // namespace puzzle
