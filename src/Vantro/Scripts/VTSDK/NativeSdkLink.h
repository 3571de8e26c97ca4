#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Vantro/Scripts/VTSDK/AndroidSdk.h"

namespace vantro {

// The native half of the Java class com.vantro.tapstack.NativeSdkLink:
//
//   public static native void offer(Object manager);            // the activity, once made
//   public static native void offerStore(Object store);         // the activity, once made
//   public static native void device(String id, String model, String versionName,
//                                    int versionCode);          // the activity, at its start
//   public static native void send(String message, String arg); // the SDK's listeners, any thread
//
// `offer` and `offerStore` wrap a Java object (the SDK's advert manager, the app's Play Billing
// store) in an AndroidSdk and keep it until the game's main thread takes it at its start; a
// later offer replaces an untaken one, null withdraws it. `device` keeps the platform's device
// facts for the start in the same way. `send` hands a message to SdkMessages, which delivers it
// on the main thread at the next frame. The exported functions the Java VM binds by name are in
// NativeSdkLinkExports.cpp.
class NativeSdkLink {
  public:
    // The platform's facts about this install, as the activity read them.
    struct DeviceFacts {
        std::string deviceId;
        std::string model;
        std::string versionName;
        int versionCode = 0;
    };

    // The bridge to the manager offered last, taken out; nullptr when none is waiting.
    static std::unique_ptr<AndroidSdk> TakeOffered();
    // The bridge to the store object offered last, taken out; nullptr when none is waiting.
    static std::unique_ptr<AndroidSdk> TakeOfferedStore();
    // The device facts given last, taken out.
    static std::optional<DeviceFacts> TakeDevice();

    // The natives' work, for the exported functions.
    static void Offer(JNIEnv* env, jobject manager);
    static void OfferStore(JNIEnv* env, jobject store);
    static void Device(JNIEnv* env, jstring id, jstring model, jstring versionName,
                       jint versionCode);
    static void Send(JNIEnv* env, jstring message, jstring arg);
};

}  // namespace vantro
