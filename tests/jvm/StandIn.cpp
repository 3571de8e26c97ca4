#include "StandIn.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "TestJvm.h"
#include "Vantro/Scripts/VTSDK/JniText.h"

using vantro::JniText;

namespace {

constexpr const char* kString = "Ljava/lang/String;";

jclass StandInClass() {
    // Held as a global reference because the first call usually happens inside InFrame: a local
    // reference kept in this static would die when that frame is popped.
    static jclass type = [] {
        jclass local = TestJvm::FindClass("com/vantro/tapstack/jvmtest/StandInAdManager");
        auto global = static_cast<jclass>(TestJvm::Env()->NewGlobalRef(local));
        TestJvm::Env()->DeleteLocalRef(local);
        return global;
    }();
    return type;
}

// Run this straight after a JNI call that can throw. While an exception is pending, JNI allows
// little besides the exception and release functions, so it is cleared here before anything else
// runs.
void FailOnException(const char* what) {
    JNIEnv* env = TestJvm::Env();
    if (!env->ExceptionCheck())
        return;
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "Java exception in the stand-in's " << what;
}

// Calls a static void method of the stand-in with string arguments (local references).
void CallStatic(const char* name, std::initializer_list<jstring> args) {
    JNIEnv* env = TestJvm::Env();
    // The signature follows from the argument count: two arguments give
    // "(Ljava/lang/String;Ljava/lang/String;)V", none gives "()V". The Java method must take
    // exactly that many strings and return void, or the lookup fails.
    std::string signature = "(";
    for (size_t i = 0; i < args.size(); ++i)
        signature += kString;
    signature += ")V";
    jmethodID method = env->GetStaticMethodID(StandInClass(), name, signature.c_str());
    // A failed lookup leaves NoSuchMethodError pending as well as returning null, so the exception
    // is cleared before the assertion leaves the function.
    FailOnException(name);
    ASSERT_NE(method, nullptr) << name;
    std::vector<jvalue> values;
    for (jstring arg : args)
        values.push_back(jvalue{.l = arg});
    env->CallStaticVoidMethodA(StandInClass(), method, values.data());
    FailOnException(name);
}

// Gives a local reference, so call it inside InFrame, which releases it.
jstring Text(const std::string& text) {
    return JniText::ToJava(TestJvm::Env(), text);
}

// Only the hexadecimal digits and spaces pass through JniText here; the text itself is put
// together in Java. The result is a local reference of the current frame.
jstring FromCodePoints(const std::string& hex) {
    JNIEnv* env = TestJvm::Env();
    jmethodID method = env->GetStaticMethodID(StandInClass(), "fromCodePoints",
                                              "(Ljava/lang/String;)Ljava/lang/String;");
    auto text =
        static_cast<jstring>(env->CallStaticObjectMethod(StandInClass(), method, Text(hex)));
    FailOnException("fromCodePoints");
    return text;
}

// Runs `work` in a local frame of its own, so the helpers' references end with it.
template <typename Work>
void InFrame(Work work) {
    JNIEnv* env = TestJvm::Env();
    // When no frame can be made, the assertion returns before `work` runs, so there is never a pop
    // without its push.
    ASSERT_EQ(env->PushLocalFrame(32), JNI_OK);
    work();
    // Passing null carries no reference out of the frame. A failed ASSERT inside `work` returns
    // only from the lambda, so this pop still happens.
    env->PopLocalFrame(nullptr);
}

}  // namespace

// Opens no frame, since popping one would end the reference it returns; the caller's frame or the
// caller itself has to release it.
jobject StandIn::NewManager() {
    JNIEnv* env = TestJvm::Env();
    jmethodID constructor = env->GetMethodID(StandInClass(), "<init>", "()V");
    jobject manager = env->NewObject(StandInClass(), constructor);
    FailOnException("constructor");
    return manager;
}

void StandIn::OfferNewManager() {
    InFrame([] {
        JNIEnv* env = TestJvm::Env();
        jclass link = TestJvm::FindClass("com/vantro/tapstack/NativeSdkLink");
        jmethodID offer = env->GetStaticMethodID(link, "offer", "(Ljava/lang/Object;)V");
        env->CallStaticVoidMethod(link, offer, NewManager());
        FailOnException("offer");
    });
}

void StandIn::OfferFromJavaThread(const std::string& deviceId) {
    InFrame([&] { CallStatic("offerFromThread", {Text(deviceId)}); });
}

std::vector<StandInCall> StandIn::TakeCalls() {
    std::vector<StandInCall> calls;
    InFrame([&calls] {
        JNIEnv* env = TestJvm::Env();
        jmethodID take =
            env->GetStaticMethodID(StandInClass(), "takeCalls", "()[[Ljava/lang/String;");
        auto rows = static_cast<jobjectArray>(env->CallStaticObjectMethod(StandInClass(), take));
        FailOnException("takeCalls");
        // `rows` is null when the call threw, and the loop is then skipped, leaving an empty
        // result.
        for (jsize r = 0; rows && r < env->GetArrayLength(rows); ++r) {
            // Each row has its own frame, so the number of recorded calls does not add to the
            // references held in the outer one.
            ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
            auto row = static_cast<jobjectArray>(env->GetObjectArrayElement(rows, r));
            std::vector<std::string> fields;
            for (jsize f = 0; f < env->GetArrayLength(row); ++f) {
                auto field = static_cast<jstring>(env->GetObjectArrayElement(row, f));
                fields.push_back(JniText::FromJava(env, field));
                // Released at once, so a call with many arguments stays within the row frame's 16
                // references.
                env->DeleteLocalRef(field);
            }
            // Popped before the size check below, whose failure returns from the lambda and would
            // otherwise leave this frame pushed.
            env->PopLocalFrame(nullptr);
            ASSERT_GE(fields.size(), 3u);
            // The first three fields are fixed and the rest are arguments: a row of five gives two
            // arguments, a row of three gives none.
            calls.push_back({fields[0], fields[1], fields[2], {fields.begin() + 3, fields.end()}});
        }
    });
    return calls;
}

void StandIn::Answer(const std::string& method, const std::string& text) {
    InFrame([&] { CallStatic("answer", {Text(method), Text(text)}); });
}

void StandIn::AnswerCodePoints(const std::string& method, const std::string& hex) {
    InFrame([&] { CallStatic("answer", {Text(method), FromCodePoints(hex)}); });
}

void StandIn::Reply(const std::string& method, const std::string& message, const std::string& arg) {
    InFrame([&] { CallStatic("reply", {Text(method), Text(message), Text(arg)}); });
}

void StandIn::ReplyCodePoints(const std::string& method, const std::string& message,
                              const std::string& hex) {
    InFrame([&] { CallStatic("reply", {Text(method), Text(message), FromCodePoints(hex)}); });
}

void StandIn::FailOnce(const std::string& method) {
    InFrame([&] { CallStatic("failOnce", {Text(method)}); });
}

void StandIn::AwaitReplies() {
    InFrame([] { CallStatic("awaitReplies", {}); });
}

void StandIn::Reset() {
    InFrame([] { CallStatic("reset", {}); });
}
