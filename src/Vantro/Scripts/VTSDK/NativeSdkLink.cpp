/*
 * Passes the advert manager and the SDK's messages from Java to the game. An offered manager waits
 * in a single mutex-guarded slot until TakeOffered empties it, while messages go straight on to
 * SdkMessages.
 */
#include "Vantro/Scripts/VTSDK/NativeSdkLink.h"

#include <mutex>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/JniText.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"

namespace {
// Offered on the activity's thread, taken on the game's.
std::mutex offeredMutex;
std::unique_ptr<AndroidSdk> offered;
}  // namespace

std::unique_ptr<AndroidSdk> NativeSdkLink::TakeOffered() {
    std::lock_guard lock(offeredMutex);
    // Moving out leaves the slot null, so a second take without a new offer gives nullptr.
    return std::move(offered);
}

extern "C" JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkLink_offer(JNIEnv* env, jclass,
                                                                               jobject manager) {
    // Stays null for a null manager, so the exchange below then empties the slot.
    std::unique_ptr<AndroidSdk> sdk;
    if (manager) {
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) != JNI_OK || !vm) {
            LogTool::Error("native SDK: the Java VM of the offered manager is unknown");
            return;
        }
        sdk = std::make_unique<AndroidSdk>(vm, manager);
    }
    // Declared outside the locked block so that a replaced bridge is destroyed after the mutex is
    // released; its destructor makes JNI calls.
    std::unique_ptr<AndroidSdk> replaced;
    {
        std::lock_guard lock(offeredMutex);
        replaced = std::exchange(offered, std::move(sdk));
    }
    if (replaced)
        LogTool::Log("native SDK: an untaken advert manager was replaced");
}

extern "C" JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkLink_send(JNIEnv* env, jclass,
                                                                              jstring message,
                                                                              jstring arg) {
    // Out of memory lending the characters: the exception goes back to the Java sender.
    std::string name = JniText::FromJava(env, message);
    // Checked before the second conversion, which must not make JNI string calls with an exception
    // pending.
    if (env->ExceptionCheck())
        return;
    std::string text = JniText::FromJava(env, arg);
    if (env->ExceptionCheck())
        return;
    SdkMessages::Send(name, text);
}
