#pragma once
#include <string>

namespace vantro {

// The Umeng client as the analytics facade uses it (on Android the SDK's native bridge
// VanTroUmengBridge); the desktop build records each call (RecordingUmeng).
class IUmengClient {
  public:
    virtual ~IUmengClient() = default;
    // Starts Umeng's online configuration ("uMenginitOnlineConfig").
    virtual void InitOnlineConfig() = 0;
    virtual void Event(const std::string& name, const std::string& label) = 0;
};

}  // namespace vantro
