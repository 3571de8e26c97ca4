/*
 * Passes objects and facts from Java threads to the game through three mutex-guarded slots, and
 * forwards messages to SdkMessages. Offer(), OfferStore() and Device() fill the slots, and the
 * Take functions empty them, so either side may run first. Each slot holds only its latest
 * content.
 */
#include "Vantro/Scripts/VTSDK/NativeSdkLink.h"

#include <mutex>
#include <utility>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/JniText.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"

namespace vantro {

namespace {

// Offered on the activity's thread (or any Java thread), taken on the game's.
std::mutex offeredMutex;
std::unique_ptr<AndroidSdk> offeredManager;
std::unique_ptr<AndroidSdk> offeredStore;
std::optional<NativeSdkLink::DeviceFacts> givenDevice;

// Moves the content out and resets the slot under one lock, so two takers cannot get the same
// object, and a second take finds nullptr or an empty optional.
template <typename T>
T TakeLocked(T& slot) {
    std::lock_guard lock(offeredMutex);
    return std::exchange(slot, T{});
}

void OfferInto(std::unique_ptr<AndroidSdk>& slot, JNIEnv* env, jobject object, const char* what) {
    // Stays null for a null object, and the exchange below then empties the slot.
    std::unique_ptr<AndroidSdk> bridge;
    if (object) {
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) != JNI_OK || !vm) {
            LogTool::Error(std::string("native SDK: the Java VM of the offered ") + what +
                           " is unknown");
            // Leaves the slot as it was, so an earlier offer can still be taken.
            return;
        }
        bridge = std::make_unique<AndroidSdk>(vm, object);
    }
    // Declared outside the locked block so that the old bridge is destroyed after the mutex is
    // released. Building and destroying a bridge both make JNI calls, and neither holds up a
    // thread that is taking.
    std::unique_ptr<AndroidSdk> replaced;
    {
        std::lock_guard lock(offeredMutex);
        replaced = std::exchange(slot, std::move(bridge));
    }
    if (replaced)
        LogTool::Log(std::string("native SDK: an untaken ") + what + " was replaced");
}

}  // namespace

std::unique_ptr<AndroidSdk> NativeSdkLink::TakeOffered() {
    return TakeLocked(offeredManager);
}

std::unique_ptr<AndroidSdk> NativeSdkLink::TakeOfferedStore() {
    return TakeLocked(offeredStore);
}

std::optional<NativeSdkLink::DeviceFacts> NativeSdkLink::TakeDevice() {
    return TakeLocked(givenDevice);
}

void NativeSdkLink::Offer(JNIEnv* env, jobject manager) {
    OfferInto(offeredManager, env, manager, "advert manager");
}

void NativeSdkLink::OfferStore(JNIEnv* env, jobject store) {
    OfferInto(offeredStore, env, store, "store");
}

void NativeSdkLink::Device(JNIEnv* env, jstring id, jstring model, jstring versionName,
                           jint versionCode) {
    DeviceFacts facts;
    facts.deviceId = JniText::FromJava(env, id);
    facts.model = JniText::FromJava(env, model);
    facts.versionName = JniText::FromJava(env, versionName);
    facts.versionCode = versionCode;
    if (env->ExceptionCheck())
        return;  // out of memory lending the characters: the exception goes back to Java
    // The lock is taken only once all texts are converted. The facts are replaced as a whole, so a
    // failed conversion keeps the earlier set.
    std::lock_guard lock(offeredMutex);
    givenDevice = std::move(facts);
}

void NativeSdkLink::Send(JNIEnv* env, jstring message, jstring arg) {
    // Out of memory lending the characters: the exception goes back to the Java sender.
    std::string name = JniText::FromJava(env, message);
    if (env->ExceptionCheck())
        return;
    std::string text = JniText::FromJava(env, arg);
    if (env->ExceptionCheck())
        return;
    // Reached only when both texts were read; a null `arg` arrives as empty text.
    SdkMessages::Send(name, text);
}

}  // namespace vantro
