/*
 * Hosts the one Java VM of the test process and collects what it prints. Vm and Env, and FindClass
 * through Env, go through Jvm(), whose static runs Start() on the first call: it creates the VM,
 * then loads the natives. KeepOutput appends the VM's printing to a shared buffer, which
 * TakeOutput empties without starting a VM.
 */
#include "TestJvm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Guards `output`, since the VM may print from threads of its own while the test takes the text.
std::mutex outputMutex;
std::string output;

// The VM's own printing (warnings, errors, exception traces) comes through here.
jint JNICALL KeepOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    // Formatting uses up a va_list, and `args` is needed again for the echo below.
    va_copy(copy, args);
    char buffer[4096];
    int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length > 0) {
        std::lock_guard lock(outputMutex);
        // vsnprintf returns the length the whole text would need, so it is capped to what the
        // buffer holds: of a 5000-character message 4095 are kept, while the echo prints it whole.
        output.append(buffer, std::min<size_t>(static_cast<size_t>(length), sizeof buffer - 1));
    }
    return std::vfprintf(stream ? stream : stderr, format, args);
}

// Takes the environment as a parameter because Start() reaches it while Jvm()'s static is still
// being initialised; TestJvm::Env() would enter that initialisation again.
jclass FindClassIn(JNIEnv* env, const char* name) {
    jclass found = env->FindClass(name);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    if (!found)
        ADD_FAILURE() << "no class " << name;
    return found;
}

// The game's natives are bound as on a phone: by their exported names, from a shared library
// that the app's own classes load (the test program itself does not define them).
void LoadLinkNatives(JNIEnv* env) {
    jclass loader = FindClassIn(env, "com/vantro/tapstack/jvmtest/StandInAdManager");
    jmethodID load = env->GetStaticMethodID(loader, "loadLibrary", "(Ljava/lang/String;)V");
    jstring path = env->NewStringUTF(TAPSTACK_LINK_NATIVES);
    env->CallStaticVoidMethod(loader, load, path);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "the natives' library " << TAPSTACK_LINK_NATIVES << " did not load";
    }
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(loader);
}

struct Started {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

Started Start() {
    // The options hold a bare pointer into this string, so it must stay alive and unchanged until
    // the VM is created.
    std::string classPath = std::string("-Djava.class.path=") + TAPSTACK_STAND_IN_JAR;
    std::vector<JavaVMOption> options = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // No signal handlers of its own beyond what the VM needs, a small heap, few threads.
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&KeepOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes its creation fail, instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    Started started;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&started.vm, &env, &args) != JNI_OK) {
        ADD_FAILURE() << "the Java VM did not start";
        // Without an environment no later JNI call could work, so the process ends here.
        std::abort();
    }
    started.env = static_cast<JNIEnv*>(env);
    LoadLinkNatives(started.env);
    return started;
}

const Started& Jvm() {
    static const Started started = Start();
    return started;
}

}  // namespace

JavaVM* TestJvm::Vm() {
    return Jvm().vm;
}

JNIEnv* TestJvm::Env() {
    return Jvm().env;
}

std::string TestJvm::TakeOutput() {
    std::lock_guard lock(outputMutex);
    // Taken and emptied under one lock, so a line printed meanwhile lands in the next call's text.
    return std::exchange(output, {});
}

jclass TestJvm::FindClass(const char* name) {
    return FindClassIn(Env(), name);
}
