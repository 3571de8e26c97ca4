#pragma once
#include <memory>

#include "Vantro/Scripts/VTSDK/AndroidSdk.h"

// The native half of the Java class com.vantro.tapstack.NativeSdkLink:
//
//   public static native void offer(Object manager);          // the activity, once it made it
//   public static native void send(String message, String arg); // the SDK's listeners, any thread
//
// `offer` wraps the SDK's advert-manager object in an AndroidSdk and keeps it until the game's
// main thread takes it (`--sdk android`, SdkChoice); a later offer replaces an untaken one, null
// withdraws it. `send` hands a message to SdkMessages, which delivers it on the main thread at
// the next frame.
class NativeSdkLink {
  public:
    // The bridge to the manager offered last, taken out; nullptr when none is waiting.
    static std::unique_ptr<AndroidSdk> TakeOffered();
};

// The Java VM finds these by their names in the game's library (or has them registered).
extern "C" {
JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkLink_offer(JNIEnv* env, jclass,
                                                                    jobject manager);
JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkLink_send(JNIEnv* env, jclass,
                                                                   jstring message, jstring arg);
}
