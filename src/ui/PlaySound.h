#pragma once
#include <string>

#include "engine/Component.h"

namespace ui {

// Lets a template's button play a sound effect by name through the sound manager.
class PlaySound : public engine::Component {
  public:
    void Play(const std::string& soundName);
};

}  // namespace ui
