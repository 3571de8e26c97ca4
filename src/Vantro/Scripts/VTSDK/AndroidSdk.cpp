#ifdef __ANDROID__
#include "Vantro/Scripts/VTSDK/AndroidSdk.h"

#include <vector>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"

namespace {

std::string ToString(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars)
        env->ReleaseStringUTFChars(text, chars);
    return out;
}

}  // namespace

AndroidSdk::AndroidSdk(JavaVM* vm, jobject activity, const std::string& className) : vm_(vm) {
    JNIEnv* env = Env();
    if (!env)
        return;
    jclass local = env->FindClass(className.c_str());
    if (ClearException(env, "find class " + className) || !local)
        return;
    jmethodID constructor = env->GetMethodID(local, "<init>", "(Landroid/app/Activity;)V");
    if (ClearException(env, "find the constructor of " + className) || !constructor) {
        env->DeleteLocalRef(local);
        return;
    }
    jobject instance = env->NewObject(local, constructor, activity);
    if (!ClearException(env, "create " + className) && instance) {
        class_ = static_cast<jclass>(env->NewGlobalRef(local));
        manager_ = env->NewGlobalRef(instance);
    }
    if (instance)
        env->DeleteLocalRef(instance);
    env->DeleteLocalRef(local);
}

AndroidSdk::~AndroidSdk() {
    JNIEnv* env = Env();
    if (!env)
        return;
    if (manager_)
        env->DeleteGlobalRef(manager_);
    if (class_)
        env->DeleteGlobalRef(class_);
}

JNIEnv* AndroidSdk::Env() {
    JNIEnv* env = nullptr;
    jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // The NDK declares AttachCurrentThread with JNIEnv** (the desktop JDK with void**).
    if (state == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) != JNI_OK)
        env = nullptr;
    if (!env)
        LogTool::Error("native SDK: no JNI environment on this thread");
    return env;
}

bool AndroidSdk::ClearException(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    LogTool::Error("native SDK: Java exception in " + what);
    return true;
}

jmethodID AndroidSdk::Method(JNIEnv* env, const std::string& name, size_t argCount,
                             bool returnsText) {
    auto key = std::make_pair(name, returnsText);
    if (auto it = methods_.find(key); it != methods_.end())
        return it->second;
    std::string signature = "(";
    for (size_t i = 0; i < argCount; ++i)
        signature += "Ljava/lang/String;";
    signature += returnsText ? ")Ljava/lang/String;" : ")V";
    jmethodID id = env->GetMethodID(class_, name.c_str(), signature.c_str());
    if (ClearException(env, "find " + name + signature))
        id = nullptr;
    methods_[key] = id;  // a missing method is looked up once and then stays inert
    return id;
}

std::string AndroidSdk::Invoke(const std::string& method, const std::vector<std::string>& args,
                               bool returnsText) {
    if (!manager_)
        return {};
    JNIEnv* env = Env();
    if (!env)
        return {};
    jmethodID id = Method(env, method, args.size(), returnsText);
    if (!id)
        return {};
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        values[i].l = env->NewStringUTF(args[i].c_str());
    std::string result;
    if (returnsText) {
        auto text = static_cast<jstring>(env->CallObjectMethodA(manager_, id, values.data()));
        if (!ClearException(env, method))
            result = ToString(env, text);
        if (text)
            env->DeleteLocalRef(text);
    } else {
        env->CallVoidMethodA(manager_, id, values.data());
        ClearException(env, method);
    }
    for (jvalue& v : values)
        env->DeleteLocalRef(v.l);
    return result;
}

void AndroidSdk::Call(const std::string& method, const std::vector<std::string>& args) {
    Invoke(method, args, false);
}

std::string AndroidSdk::CallText(const std::string& method, const std::vector<std::string>& args) {
    return Invoke(method, args, true);
}

// com.vantro.tapstack.NativeSdkMessages.send(String message, String arg): any Java thread.
extern "C" JNIEXPORT void JNICALL Java_com_vantro_tapstack_NativeSdkMessages_send(JNIEnv* env,
                                                                                  jclass,
                                                                                  jstring message,
                                                                                  jstring arg) {
    SdkMessages::Send(ToString(env, message), ToString(env, arg));
}

#endif
