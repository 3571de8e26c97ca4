#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ui {

// A vertically scrolling view: `content` (taller than the view) moves up and down under its
// object, dragged by the pointer while `vertical` is on and kept within its bounds.
class ScrollRect : public engine::Behaviour {
  public:
    engine::GameObject* content = nullptr;
    bool vertical = false;
    // Visible height and content height, in canvas units.
    float viewHeight = 1280;
    float contentHeight = 1280;

    void Update() override;
    // Moves the content so that its point at local height `y` is in the middle of the view.
    void CenterOn(float y);
    // The content offset: the content's local height.
    float Offset() const;

  private:
    void SetOffset(float offset);
    bool dragging_ = false;
    float lastPointerY_ = 0;
};

}  // namespace ui
