#pragma once
#include <string>

#include "engine/Text.h"
#include "ui/Popup.h"

namespace shell {

// A message with a title; its button and its close button both close it.
class AlertPopup : public ui::Popup {
  public:
    engine::Text* title = nullptr;
    engine::Text* text = nullptr;

    void SetTitle(const std::string& value);
    void SetText(const std::string& value);
};

}  // namespace shell
