/*
 * Turns pointer drags into a vertical offset of `content`, with `SetOffset` keeping each move
 * within the bounds.
 */
#include "ui/ScrollRect.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/Input.h"

namespace ui {

void ScrollRect::Update() {
    if (!vertical || !content) {
        dragging_ = false;
        return;
    }
    const float pointerY = engine::Input::MousePosition().y;
    if (engine::Input::GetMouseButtonDown(0)) {
        // The press only starts the drag; movement begins on the next frame, measured from the
        // position stored below.
        dragging_ = true;
    } else if (dragging_ && engine::Input::GetMouseButton(0)) {
        const auto& device = engine::Device::Get();
        const float scale = engine::Canvas().ScaleFactor(device.screenWidth, device.screenHeight);
        // Screen y grows downwards, canvas y upwards.
        if (scale > 0)
            SetOffset(Offset() - (pointerY - lastPointerY_) / scale);
    } else {
        dragging_ = false;
    }
    lastPointerY_ = pointerY;
}

void ScrollRect::CenterOn(float y) {
    // A point at local height 100 reaches the middle when the content sits at -100, unless the
    // limit stops it earlier.
    SetOffset(-y);
}

float ScrollRect::Offset() const {
    return content ? content->localPosition.y : 0;
}

void ScrollRect::SetOffset(float offset) {
    if (!content)
        return;
    // Content 2000 high in a 1280 view may move 360 either way; content shorter than the view is
    // held at 0.
    const float limit = std::max(0.f, (contentHeight - viewHeight) / 2);
    content->localPosition.y = std::clamp(offset, -limit, limit);
}

}  // namespace ui
