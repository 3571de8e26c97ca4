#pragma once
#include "Vantro/Scripts/VTSDK/JniPlatform.h"

namespace vantro {

// The JNI environment of the calling thread for one scope. A thread the Java VM does not know
// is attached for the scope and detached at its end (a thread must not end attached); a thread
// already attached (the activity's, the game's, a Java thread calling in) stays as it was.
class JniThread {
  public:
    explicit JniThread(JavaVM* vm);
    ~JniThread();
    JniThread(const JniThread&) = delete;
    JniThread& operator=(const JniThread&) = delete;

    // The environment, or nullptr when the thread could not be attached (logged).
    JNIEnv* Env() const { return env_; }

  private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
};

}  // namespace vantro
