// The native methods of com.vantro.tapstack.NativeSdkLink under the names the Java VM binds them
// by (Java_<class>_<method>), exported from the game's library. They only pass their arguments
// on to NativeSdkLink.
#include "Vantro/Scripts/VTSDK/NativeSdkLink.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkLink_offer(JNIEnv* env, jclass,
                                                                    jobject manager) {
    vantro::NativeSdkLink::Offer(env, manager);
}

JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkLink_offerStore(JNIEnv* env, jclass,
                                                                         jobject store) {
    vantro::NativeSdkLink::OfferStore(env, store);
}

JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkLink_device(JNIEnv* env, jclass,
                                                                     jstring id, jstring model,
                                                                     jstring versionName,
                                                                     jint versionCode) {
    vantro::NativeSdkLink::Device(env, id, model, versionName, versionCode);
}

JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkLink_send(JNIEnv* env, jclass,
                                                                   jstring message, jstring arg) {
    vantro::NativeSdkLink::Send(env, message, arg);
}

}  // extern "C"
