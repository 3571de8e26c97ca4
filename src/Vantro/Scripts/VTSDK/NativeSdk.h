#pragma once
#include <memory>
#include <string>
#include <vector>

namespace vantro {

// The maker's native SDK as the game sees it: calls by native method name with text arguments,
// some of which return text. Three forms exist: the inert one (off Android, every call does
// nothing and returns ""), the Android one (JNI calls on the SDK's advert-manager object) and the
// simulated one (desktop and tests). Messages back go through SdkMessages.
class NativeSdk {
  public:
    virtual ~NativeSdk() = default;

    // A call with no result.
    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
    // A call whose result is text ("" when the SDK has none).
    virtual std::string CallText(const std::string& method,
                                 const std::vector<std::string>& args) = 0;

    // The SDK of this thread's app: the one installed with Use, else the inert one.
    static NativeSdk& Current();
    // Whether a native side is installed for this thread (not the inert one).
    static bool Present();
    // Installs the SDK for this thread; nullptr goes back to the inert one.
    static void Use(std::unique_ptr<NativeSdk> sdk);
};

}  // namespace vantro
