#pragma once
#include <string>

#include "engine/Component.h"

namespace vantro {

// A scene element whose every showing is reported as the design event
// sort:"Impression":position.
class Impression : public engine::Behaviour {
  public:
    std::string sort;
    std::string position;

    void OnEnable() override;
};

}  // namespace vantro
