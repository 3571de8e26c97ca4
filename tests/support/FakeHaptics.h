#pragma once
#include <string>
#include <vector>

#include "engine/Haptics.h"

// A haptic device with or without haptics that notes what it was asked, by name.
class FakeHaptics : public engine::HapticsBackend {
  public:
    explicit FakeHaptics(bool supported) : supported_(supported) {}
    bool Supported() override { return supported_; }
    void Initialize() override { calls.push_back("Initialize"); }
    void Release() override { calls.push_back("Release"); }
    void Play(engine::HapticType type) override { calls.push_back(engine::HapticName(type)); }
    std::vector<std::string> calls;

  private:
    bool supported_;
};
