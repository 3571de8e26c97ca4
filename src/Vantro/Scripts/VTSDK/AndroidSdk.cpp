/*
 * Turns a method name and a list of texts into a JNI call on one Java object. Call() and
 * CallText() both go through Invoke(), which gets an environment for the thread, resolves the
 * method id through Method() and its cache, converts the arguments and makes the call. Java
 * exceptions raised on the way pass through ClearException(), because JNI forbids most calls while
 * one is pending. The method cache is shared between calling threads and guarded by a mutex.
 */
#include "Vantro/Scripts/VTSDK/AndroidSdk.h"

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/JniText.h"
#include "Vantro/Scripts/VTSDK/JniThread.h"

namespace vantro {

namespace {

// The thrown object's toString(), or its absence said plainly.
std::string Describe(JNIEnv* env, jthrowable thrown) {
    // Expects no exception to be pending on entry, since it makes JNI calls itself;
    // ClearException() clears the original one first.
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    env->DeleteLocalRef(type);
    std::string text;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (!env->ExceptionCheck())
            text = JniText::FromJava(env, described);
        if (described)
            env->DeleteLocalRef(described);
    }
    // Either the lookup or toString() itself may have thrown. That second exception is dropped
    // here, so that describing a failure never leaves a new one pending.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        text.clear();
    }
    return text.empty() ? "(no description)" : text;
}

}  // namespace

AndroidSdk::AndroidSdk(JavaVM* vm, jobject manager) : vm_(vm) {
    JniThread thread(vm_);
    JNIEnv* env = thread.Env();
    if (!env || !manager) {
        LogTool::Error("native SDK: no advert-manager object was given");
        return;
    }
    jclass type = env->GetObjectClass(manager);
    // Local references end with the native call or thread that made them, so global ones are
    // needed for later calls from other threads. Holding the class also keeps it loaded, and the
    // cached method ids are valid only that long.
    class_ = static_cast<jclass>(env->NewGlobalRef(type));
    manager_ = env->NewGlobalRef(manager);
    env->DeleteLocalRef(type);
}

AndroidSdk::~AndroidSdk() {
    // The destructor may run on a thread the VM does not know, so it needs its own environment to
    // release the global references.
    JniThread thread(vm_);
    JNIEnv* env = thread.Env();
    if (!env)
        return;
    if (manager_)
        env->DeleteGlobalRef(manager_);
    if (class_)
        env->DeleteGlobalRef(class_);
}

bool AndroidSdk::ClearException(JNIEnv* env, const std::string& what) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown)
        return false;
    // The order matters: `thrown` is fetched first, because clearing loses it, and the clearing
    // comes before Describe(), which calls into Java.
    env->ExceptionClear();
    std::string description = Describe(env, thrown);
    env->DeleteLocalRef(thrown);
    LogTool::Error("native SDK: Java exception in " + what + ": " + description);
    return true;
}

jmethodID AndroidSdk::Method(JNIEnv* env, const std::string& name, size_t argCount,
                             bool returnsText) {
    // For two arguments and a text result this builds
    // "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"; for none and no result, "()V".
    std::string signature = "(";
    for (size_t i = 0; i < argCount; ++i)
        signature += "Ljava/lang/String;";
    signature += returnsText ? ")Ljava/lang/String;" : ")V";
    // Keyed on name and signature: the same name with another argument count is another method,
    // and its id must never be called with this call's arguments.
    std::string key = name + signature;
    std::lock_guard lock(methodsMutex_);
    if (auto it = methods_.find(key); it != methods_.end())
        return it->second;
    jmethodID id = env->GetMethodID(class_, name.c_str(), signature.c_str());
    if (ClearException(env, "finding " + key))
        id = nullptr;
    methods_[key] = id;  // a missing method is looked up once and then stays inert
    return id;
}

std::string AndroidSdk::Invoke(const std::string& method, const std::vector<std::string>& args,
                               bool returnsText) {
    if (!manager_)
        return {};
    JniThread thread(vm_);
    JNIEnv* env = thread.Env();
    if (!env)
        return {};
    jmethodID id = Method(env, method, args.size(), returnsText);
    if (!id)
        return {};
    // The arguments, the result and anything a failure leaves behind die with this frame.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 2) != JNI_OK) {
        // When the push fails no frame exists, so this path returns without the PopLocalFrame
        // below.
        ClearException(env, method);
        return {};
    }
    std::vector<jvalue> values(args.size());
    bool argumentsMade = true;
    for (size_t i = 0; i < args.size() && argumentsMade; ++i) {
        // A failed conversion stops the loop at once, because no further string may be created
        // while its exception is pending.
        values[i].l = JniText::ToJava(env, args[i]);
        argumentsMade = values[i].l != nullptr;
    }
    std::string result;
    if (!argumentsMade) {
        ClearException(env, method + " (arguments)");
    } else if (returnsText) {
        auto text = static_cast<jstring>(env->CallObjectMethodA(manager_, id, values.data()));
        if (!ClearException(env, method)) {
            result = JniText::FromJava(env, text);
            ClearException(env, method + " (result)");
        }
    } else {
        env->CallVoidMethodA(manager_, id, values.data());
        ClearException(env, method);
    }
    // All paths after the successful push arrive here, which keeps push and pop paired. `result`
    // is already a C++ copy, so it outlives the Java string freed with the frame.
    env->PopLocalFrame(nullptr);
    return result;
}

void AndroidSdk::Call(const std::string& method, const std::vector<std::string>& args) {
    Invoke(method, args, false);
}

std::string AndroidSdk::CallText(const std::string& method, const std::vector<std::string>& args) {
    return Invoke(method, args, true);
}

}  // namespace vantro
