#pragma once
#include "engine/Component.h"

namespace vantro {

// The SDK start object (template "Vantro/VantroManager", object "VantroManager"), kept for the
// whole run. On start it switches the SDK layer's debug lines on when "LOGSwitch" is on, starts
// analytics, initialises the advert facade once and reports "Basic:Pre_start:Pre_start".
class VantroManager : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Vantro/VantroManager";
    static constexpr const char* kObjectName = "VantroManager";

    // Creates the start object when the app loads (nothing when one exists).
    static void CreateAtLoad();

    void Start() override;
};

}  // namespace vantro
