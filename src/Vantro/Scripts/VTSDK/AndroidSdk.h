#pragma once
#ifdef __ANDROID__
#include <jni.h>

#include <map>
#include <string>
#include <utility>

#include "Vantro/Scripts/VTSDK/NativeSdk.h"

// The maker's native SDK on Android: every call is a JNI call of the method of that name on one
// instance of the SDK's advert-manager class. Arguments are passed as java.lang.String; a call
// with no result has the signature (String…)V and a text call (String…)String, so the Java class
// exposes each method in that form (the ready checks answer "true" or "false").
//
// Messages back: the SDK's listeners call the static Java method
// com.vantro.tapstack.NativeSdkMessages.send(String message, String arg), declared `native` there
// and implemented below; it hands the message to SdkMessages, which delivers it on the main
// thread at the next frame.
//
// Built only for Android (this file is empty elsewhere). A Java exception thrown by a call is
// logged and cleared, and the call then does nothing and returns "".
class AndroidSdk : public NativeSdk {
  public:
    // `vm` is the process's Java VM; `activity` the game's activity, passed to the constructor
    // of the advert-manager class named `className` (JNI form "com/…/Class": the build setting
    // "androidAdManagerClass").
    // The instance is kept as a global reference for the life of this object.
    AndroidSdk(JavaVM* vm, jobject activity, const std::string& className);
    ~AndroidSdk() override;
    AndroidSdk(const AndroidSdk&) = delete;
    AndroidSdk& operator=(const AndroidSdk&) = delete;

    // False when the class or its constructor could not be found (logged); every call is then
    // inert.
    bool Ready() const { return manager_ != nullptr; }

    void Call(const std::string& method, const std::vector<std::string>& args) override;
    std::string CallText(const std::string& method, const std::vector<std::string>& args) override;

  private:
    JNIEnv* Env();
    jmethodID Method(JNIEnv* env, const std::string& name, size_t argCount, bool returnsText);
    bool ClearException(JNIEnv* env, const std::string& what);
    std::string Invoke(const std::string& method, const std::vector<std::string>& args,
                       bool returnsText);

    JavaVM* vm_;
    jobject manager_ = nullptr;
    jclass class_ = nullptr;
    std::map<std::pair<std::string, bool>, jmethodID> methods_;
};

#endif
