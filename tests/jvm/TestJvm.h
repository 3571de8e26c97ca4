#pragma once
#include <string>

#include "Vantro/Scripts/VTSDK/JniPlatform.h"

// The Java VM of the test process: started on first use with -Xcheck:jni and the stand-in
// classes on its class path, kept to the end (a process can start only one). The natives of
// com.vantro.tapstack.NativeSdkLink are registered as the game's library provides them on
// Android. The starting thread (the test's main thread) stays attached.
class TestJvm {
  public:
    static JavaVM* Vm();
    // The environment of the main thread.
    static JNIEnv* Env();
    // What the VM printed since the last call, -Xcheck:jni's warnings among it (it is echoed to
    // standard error as well).
    static std::string TakeOutput();
    // The class of that name (JNI form), as a local reference; fails the test when missing.
    static jclass FindClass(const char* name);
};
