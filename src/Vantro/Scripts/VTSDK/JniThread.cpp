/*
 * Finds the calling thread's JNI environment, attaching the thread only if the VM reports it as
 * detached.
 */
#include "Vantro/Scripts/VTSDK/JniThread.h"

#include "Vantro/Scripts/Tool/LogTool.h"

namespace vantro {

JniThread::JniThread(JavaVM* vm) : vm_(vm) {
    jint state = vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
        attachedHere_ =
            JniPlatform::AttachCurrentThread(vm_, &env_, "tapstack native SDK call") == JNI_OK;
        if (!attachedHere_)
            env_ = nullptr;
    } else if (state != JNI_OK) {
        env_ = nullptr;
    }
    if (!env_)
        LogTool::Error("native SDK: no JNI environment on this thread");
}

JniThread::~JniThread() {
    // A nested scope on the same thread finds it attached and leaves detaching to the outer one.
    if (attachedHere_)
        vm_->DetachCurrentThread();
}

}  // namespace vantro
