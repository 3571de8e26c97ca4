#pragma once
#include "Vantro/Scripts/VTSDK/NativeSdk.h"

namespace vantro {

// The SDK where there is no native side: every call does nothing and returns empty text, and no
// message ever comes back.
class InertSdk : public NativeSdk {
  public:
    void Call(const std::string& method, const std::vector<std::string>& args) override;
    std::string CallText(const std::string& method, const std::vector<std::string>& args) override;
};

}  // namespace vantro
