#pragma once
#include "engine/Component.h"

namespace engine {

// Alpha and pointer blocking for a UI subtree.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
