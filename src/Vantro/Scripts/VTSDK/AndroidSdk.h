#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Vantro/Scripts/VTSDK/JniPlatform.h"
#include "Vantro/Scripts/VTSDK/NativeSdk.h"

namespace vantro {

// The maker's native SDK on Android: every call is a JNI call of the method of that name on the
// SDK's advert-manager object. Arguments are passed as java.lang.String; a call with no result
// has the signature (String…)V and a text call (String…)String, so the Java class exposes each
// method in that form (the ready checks answer "true" or "false").
//
// The activity creates the manager (on its own thread, with its own class loader) and hands it
// over through com.vantro.tapstack.NativeSdkLink (see NativeSdkLink). Calls may come from any
// thread: a thread unknown to the VM is attached for the call and detached after it. Each call
// runs in its own JNI local frame, so no reference outlives it. A Java exception thrown by a
// method is cleared and logged with its text, and the call then does nothing and returns "".
class AndroidSdk : public NativeSdk {
  public:
    // `manager`: the advert-manager object, a reference valid on the calling thread; the bridge
    // keeps a global reference to it for its own life.
    AndroidSdk(JavaVM* vm, jobject manager);
    ~AndroidSdk() override;
    AndroidSdk(const AndroidSdk&) = delete;
    AndroidSdk& operator=(const AndroidSdk&) = delete;

    // False when the manager could not be taken (logged); every call is then inert.
    bool Ready() const { return manager_ != nullptr; }

    void Call(const std::string& method, const std::vector<std::string>& args) override;
    std::string CallText(const std::string& method, const std::vector<std::string>& args) override;

    // Clears a pending Java exception and logs it with its text as an error of `what`. Returns
    // whether there was one.
    static bool ClearException(JNIEnv* env, const std::string& what);

  private:
    jmethodID Method(JNIEnv* env, const std::string& name, size_t argCount, bool returnsText);
    std::string Invoke(const std::string& method, const std::vector<std::string>& args,
                       bool returnsText);

    JavaVM* vm_;
    jobject manager_ = nullptr;
    jclass class_ = nullptr;
    std::mutex methodsMutex_;
    std::map<std::string, jmethodID> methods_;  // by name and JNI signature
};

}  // namespace vantro
