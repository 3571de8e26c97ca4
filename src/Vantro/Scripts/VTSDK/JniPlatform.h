#pragma once
#include <jni.h>

namespace vantro {

// The few points where Android's NDK and the desktop JDK declare JNI differently; everything
// else of the bridge is written once against the interface both share.
class JniPlatform {
  public:
    // Attaches the calling thread under `name`. The NDK declares AttachCurrentThread with
    // JNIEnv** and a const thread name, the JDK with void** and a writable one.
    static jint AttachCurrentThread(JavaVM* vm, JNIEnv** env, const char* name) {
#ifdef __ANDROID__
        JavaVMAttachArgs args{JNI_VERSION_1_6, name, nullptr};
        return vm->AttachCurrentThread(env, &args);
#else
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>(name), nullptr};
        return vm->AttachCurrentThread(reinterpret_cast<void**>(env), &args);
#endif
    }
};

// jchar is uint16_t in the NDK and unsigned short in the JDK: UTF-16 units either way, copied
// unit by unit to and from char16_t.
static_assert(sizeof(jchar) == sizeof(char16_t));

}  // namespace vantro
