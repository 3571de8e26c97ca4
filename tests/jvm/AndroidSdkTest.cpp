#include "Vantro/Scripts/VTSDK/AndroidSdk.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "StandIn.h"
#include "TestJvm.h"
#include "Vantro/Scripts/VTSDK/AndroidStore.h"
#include "Vantro/Scripts/VTSDK/NativeSdkLink.h"
#include "Vantro/Scripts/VTSDK/SdkChoice.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "app/CommandLine.h"
#include "app/PhoneStart.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "support/LogLines.h"
#include "support/SdkCallCases.h"

using app::CommandLine;
using app::PhoneStart;
using shell::CoinStore;
using vantro::AndroidSdk;
using vantro::AndroidStore;
using vantro::JniPlatform;
using vantro::NativeSdk;
using vantro::NativeSdkLink;
using vantro::SdkChoice;
using vantro::SdkMessages;
using vantro::VanTroCurrentcyAdSingle;

namespace {

// Each test starts with a fresh stand-in offered by "the activity" and installed through
// `--sdk android`, as on a phone, and ends with nothing pending and no -Xcheck:jni complaint.
class AndroidSdkJvm : public ::testing::Test {
  protected:
    // Install uses up the offer, so each test needs a new one. The output is emptied last, so that
    // TearDown judges only what came after the set-up.
    void SetUp() override {
        StandIn::Reset();
        StandIn::OfferNewManager();
        ASSERT_EQ(SdkChoice::Install("android", {}), "");
        TestJvm::TakeOutput();
    }
    // The order counts: late replies are awaited first, then the SDK is uninstalled, and only then
    // is the output read, so a complaint caused by either still fails the test.
    void TearDown() override {
        StandIn::AwaitReplies();
        NativeSdk::Use(nullptr);
        std::string printed = TestJvm::TakeOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
        // An exception left pending on this thread would upset the JNI calls of the next test.
        EXPECT_FALSE(TestJvm::Env()->ExceptionCheck());
    }
    // The cast is to a reference, so it throws std::bad_cast when anything but an AndroidSdk is
    // installed.
    AndroidSdk& Sdk() { return dynamic_cast<AndroidSdk&>(NativeSdk::Current()); }

    engine::App app;
    VanTroCurrentcyAdSingle bridge;
};

// GetEnv gives an environment only to a thread attached to the VM and does not attach it, so
// nullptr means detached and asking changes nothing.
JNIEnv* EnvOfThisThread() {
    JNIEnv* env = nullptr;
    return TestJvm::Vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK
               ? env
               : nullptr;
}

}  // namespace

// Each case pairs a call on the bridge with the Java method and arguments it must become.
// TakeCalls empties the record, so a size of exactly one also shows that no call causes a second
// one.
TEST_F(AndroidSdkJvm, EveryOperationCallsItsJavaMethodWithItsArguments) {
    for (const SdkCallCase& c : SdkCallCases()) {
        c.call(bridge);
        auto calls = StandIn::TakeCalls();
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].args, c.args) << c.method;
        // The Java method runs on the calling thread itself and is not handed to another.
        EXPECT_EQ(calls[0].thread, "main") << c.method;
    }
}

// Readiness crosses as text: "true" reads as ready, while "false" and the empty text of an
// unprepared answer read as not ready.
TEST_F(AndroidSdkJvm, TextResultsAndReadinessComeBack) {
    StandIn::Answer("getSMID", "smid-8f3a");
    StandIn::Answer("getFinderDeviceInfo", R"({"ver":"1","dtu":"x","bd_did":"d"})");
    StandIn::Answer("isReadyReward", "true");
    StandIn::Answer("isReadyInterstitial", "false");
    EXPECT_EQ(bridge.getSMID(), "smid-8f3a");
    EXPECT_EQ(bridge.getFinderDeviceInfo(), R"({"ver":"1","dtu":"x","bd_did":"d"})");
    EXPECT_TRUE(bridge.isReadyReward());
    EXPECT_FALSE(bridge.isReadyInterstitial("xIV"));
    EXPECT_FALSE(bridge.isReadyBanner());  // no answer given: ""
    EXPECT_EQ(StandIn::TakeCalls().size(), 5u);
}

TEST_F(AndroidSdkJvm, MessagesArriveOnTheMainThreadAtTheNextFrameInOrder) {
    namespace names = vantro::SdkMessageNames;
    const std::vector<std::pair<const char*, std::string>> listenerMessages = {
        {names::kRewardLoaded, ""},
        {names::kRewardStarted, R"({"AdSourceId":"s1","price_int":"30"})"},
        {names::kRewardClicked, ""},
        {names::kRewardClosed, "1"},
        {names::kRewardLoadFailed, "no fill"},
        {names::kRewardPlayFailed, "decoder"},
        {names::kInterLoaded, ""},
        {names::kInterLoadFailed, "timeout"},
        {names::kInterShown, R"({"AdSourceId":"s2"})"},
        {names::kInterPlayFailed, "x"},
        {names::kInterClicked, ""},
        {names::kInterClosed, ""},
        {names::kBannerLoaded, ""},
        {names::kBannerLoadFailed, "no fill"},
        {names::kBannerOpened, R"({"AdSourceId":"s3"})"},
        {names::kBannerClicked, ""},
        {names::kNativeLoaded, ""},
        {names::kNativeLoadFailed, "no fill"},
        {names::kNativeOpened, R"({"AdSourceId":"s4"})"},
        {names::kNativeClicked, ""},
    };
    std::vector<std::string> got;
    std::vector<SdkMessages::Subscription> subscriptions;
    const auto mainThread = std::this_thread::get_id();
    // The handler copies name, because the parameter is a reference, often to a temporary string
    // that is gone once receive returns. The other captures are locals of the test and live until
    // its end.
    auto receive = [&](const std::string& name) {
        subscriptions.push_back(SdkMessages::Subscribe(name, [&, name](const std::string& arg) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread) << name;
            got.push_back(name + "=" + arg);
        }));
    };
    receive(names::kReceiveWXToken);
    receive(names::kReceiveExtraData);
    std::vector<std::string> expected = {
        std::string(names::kReceiveWXToken) + "=wx-token-1",
        std::string(names::kReceiveExtraData) + R"(={"OnlineEarning":"off"})"};
    StandIn::Reply("loginWX", names::kReceiveWXToken, "wx-token-1");
    StandIn::Reply("init", names::kReceiveExtraData, R"({"OnlineEarning":"off"})");
    for (const auto& [name, arg] : listenerMessages) {
        receive(name);
        StandIn::Reply("loadReward", name, arg);
        expected.push_back(name + ("=" + arg));
    }

    bridge.loginWX();
    // Waiting after each call fixes the order between calls; the replies come from Java threads,
    // so without it the parameters could overtake the token.
    StandIn::AwaitReplies();
    bridge.init("app", "0", "");
    StandIn::AwaitReplies();
    bridge.loadReward();  // sends every listener message from one Java thread, in order
    StandIn::AwaitReplies();
    EXPECT_TRUE(got.empty());  // nothing runs on the Java threads that sent them
    app.Step();
    EXPECT_EQ(got, expected);
}

// FailOnce affects a single call. The failing showReward returns normally, the failing getSMID
// gives "" in place of its prepared answer, and the second getSMID gives smid-1. JNI allows hardly
// any calls while an exception is pending, so each must be cleared before the next call.
TEST_F(AndroidSdkJvm, AJavaExceptionIsClearedAndLoggedAndTheNextCallWorks) {
    LogLines errors(engine::Log::Level::Error);
    StandIn::Answer("getSMID", "smid-1");
    StandIn::FailOnce("showReward");
    StandIn::FailOnce("getSMID");
    bridge.showReward("pos");
    EXPECT_EQ(bridge.getSMID(), "");
    EXPECT_EQ(
        errors.Count("Java exception in showReward: java.lang.IllegalStateException: stand-in "
                     "failure in showReward"),
        1u);
    EXPECT_EQ(errors.Count("Java exception in getSMID: java.lang.IllegalStateException"), 1u);
    EXPECT_EQ(bridge.getSMID(), "smid-1");
    bridge.showReward("pos");
    // The two calls that threw are recorded along with the two that worked.
    EXPECT_EQ(StandIn::TakeCalls().size(), 4u);
    EXPECT_EQ(errors.lines.size(), 2u);
}

// The result type is part of a JNI signature, so Call and CallText look up two different methods
// of this name, and each lookup that fails is logged once. The third line repeats the first and
// adds nothing, which leaves two errors for three calls.
TEST_F(AndroidSdkJvm, AMethodTheManagerLacksIsLoggedOnceAndDoesNothing) {
    LogLines errors(engine::Log::Level::Error);
    Sdk().Call("noSuchMethod", {"a"});
    EXPECT_EQ(Sdk().CallText("noSuchMethod", {"a"}), "");  // the text form is a method of its own
    Sdk().Call("noSuchMethod", {"a"});
    EXPECT_EQ(errors.Count("java.lang.NoSuchMethodError: noSuchMethod"), 2u);
    EXPECT_TRUE(StandIn::TakeCalls().empty());
    EXPECT_EQ(Sdk().CallText("getSMID", {}), "");  // the manager still answers
}

TEST_F(AndroidSdkJvm, CallsFromOtherThreadsAreAttachedForTheCallAndDetachedAfter) {
    StandIn::Answer("getSMID", "smid-2");
    AndroidSdk& sdk = Sdk();
    std::string answer;
    bool detachedBefore = false, detachedAfter = false;
    // Attachment belongs to a thread, so the state before and after has to be asked for on the new
    // thread itself. The join makes the locals it wrote readable afterwards.
    std::thread([&] {
        detachedBefore = EnvOfThisThread() == nullptr;
        answer = sdk.CallText("getSMID", {});
        sdk.Call("finderAppLog", {"m7"});
        detachedAfter = EnvOfThisThread() == nullptr;
    }).join();
    EXPECT_TRUE(detachedBefore);
    EXPECT_EQ(answer, "smid-2");
    EXPECT_TRUE(detachedAfter);
    auto calls = StandIn::TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    // The call ran on the thread that made it and was not passed to the main thread.
    EXPECT_NE(calls[0].thread, "main");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"m7"});

    // A thread that was attached already stays attached.
    bool stillAttached = false;
    std::thread([&] {
        JNIEnv* env = nullptr;
        // A failed ASSERT leaves only the lambda; stillAttached then remains false, and the check
        // after the join fails as well.
        ASSERT_EQ(JniPlatform::AttachCurrentThread(TestJvm::Vm(), &env, "attached by its owner"),
                  JNI_OK);
        sdk.Call("loadBanner", {});
        // Compares with the owner's env: had the call detached the thread, this would be nullptr.
        stillAttached = EnvOfThisThread() == env;
        // The thread attached itself, so it must also detach itself before it ends, as JNI
        // demands.
        TestJvm::Vm()->DetachCurrentThread();
    }).join();
    EXPECT_TRUE(stillAttached);
    calls = StandIn::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, "attached by its owner");
}

TEST_F(AndroidSdkJvm, ManyThreadsCallAtOnce) {
    AndroidSdk& sdk = Sdk();
    constexpr int kThreads = 4, kCallsEach = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&sdk, t] {
            // Every call carries its thread's number and a running count, so it can be put back in
            // its place afterwards: thread 2 sends k2 with 0, 1, 2 and so on up to 249.
            for (int i = 0; i < kCallsEach; ++i)
                sdk.Call("reyunKeyEvent", {"k" + std::to_string(t), std::to_string(i)});
        });
    for (auto& thread : threads)
        thread.join();
    auto calls = StandIn::TakeCalls();
    ASSERT_EQ(calls.size(), size_t{kThreads * kCallsEach});
    // Holds the count expected next from each thread. Calls of different threads may mix in any
    // way, but once k2 has come with 17, the next k2 must bring 18; a lost, doubled or swapped
    // call breaks the row.
    std::vector<int> next(kThreads, 0);
    for (const auto& call : calls) {  // each thread's calls arrive in its order
        int t = std::stoi(call.args[0].substr(1));
        EXPECT_EQ(call.args[1], std::to_string(next[t]++));
    }
}

// -Xcheck:jni warns once a thread holds more local references than its frame planned for; a
// call that leaked even one would cross that line long before 10 000 calls.
TEST_F(AndroidSdkJvm, TenThousandCallsLeaveNoLocalReferenceBehind) {
    // First shows that the check can see a leak at all: a frame planned for 16 references gets 64,
    // which must bring the warning. PopLocalFrame then frees them, and TakeOutput empties the
    // output, so the search at the end cannot find this warning again.
    JNIEnv* env = TestJvm::Env();
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);  // the check itself works: leak on purpose
    for (int i = 0; i < 64; ++i)
        env->NewStringUTF("leaked");
    env->PopLocalFrame(nullptr);
    EXPECT_NE(TestJvm::TakeOutput().find("JNI local refs"), std::string::npos);

    StandIn::Answer("getSMID", "smid-3");
    // Goes round all cases in turn, so that every kind of call gets its share of the ten thousand.
    const auto& cases = SdkCallCases();
    for (int i = 0; i < 10000; ++i)
        cases[static_cast<size_t>(i) % cases.size()].call(bridge);
    EXPECT_EQ(bridge.getSMID(), "smid-3");
    // The ten thousand calls and the one getSMID above.
    EXPECT_EQ(StandIn::TakeCalls().size(), 10001u);
    std::string printed = TestJvm::TakeOutput();
    EXPECT_EQ(printed.find("JNI local refs"), std::string::npos) << printed;
}

// JNI's own UTF functions use a modified UTF-8 that writes characters beyond U+FFFF as two
// surrogates of three bytes each, so plain four-byte UTF-8 cannot pass through them. The cases
// with such characters would come out damaged if the text did not cross as UTF-16.
TEST_F(AndroidSdkJvm, TextCrossesAsUtf16BothWays) {
    struct Case {
        const char* name;
        std::string utf8;
        // The text as Java must see it, in hexadecimal code points: U+20BB7 has to be the single
        // 20BB7, not its two surrogates.
        std::string codePoints;
    };
    const std::vector<Case> cases = {
        {"chinese", "\xE7\xBA\xA2\xE5\x8C\x85\xE6\x8F\x90\xE7\x8E\xB0", "7EA2 5305 63D0 73B0"},
        {"four-byte characters", "\xF0\xA0\xAE\xB7\xF0\x9F\x98\x80", "20BB7 1F600"},
        {"mixed", "a\xE5\x85\x83\xF0\x9F\x98\x80", "61 5143 1F600"},
        {"empty", "", ""},
    };
    std::vector<std::string> tokens;
    auto subscription =
        SdkMessages::Subscribe(vantro::SdkMessageNames::kReceiveWXToken,
                               [&](const std::string& arg) { tokens.push_back(arg); });
    for (const Case& c : cases) {
        bridge.reyunKeyEvent(c.utf8, "\xE7\xBA\xA2");  // to Java, first and second argument
        auto calls = StandIn::TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].codePoints, c.codePoints + ",7EA2") << c.name;

        StandIn::AnswerCodePoints("getSMID", c.codePoints);  // from Java, as a result
        EXPECT_EQ(bridge.getSMID(), c.utf8) << c.name;

        StandIn::Reset();  // from Java, as a message
        StandIn::ReplyCodePoints("loginWX", vantro::SdkMessageNames::kReceiveWXToken, c.codePoints);
        bridge.loginWX();
        StandIn::AwaitReplies();
        app.Step();
        ASSERT_EQ(tokens.size(), 1u) << c.name;
        EXPECT_EQ(tokens[0], c.utf8) << c.name;
        tokens.clear();
        // Drops the recorded loginWX, which would otherwise be a second call in the next round,
        // where exactly one is expected.
        StandIn::Reset();
    }
}

TEST_F(AndroidSdkJvm, WithoutAnOfferedManagerTheAndroidChoiceSaysSo) {
    std::string error = SdkChoice::Install("android", {});  // SetUp took the offer
    EXPECT_NE(error.find("offered no advert manager"), std::string::npos) << error;
    StandIn::OfferNewManager();
    StandIn::OfferNewManager();  // a later offer replaces the untaken one
    EXPECT_EQ(SdkChoice::Install("android", {}), "");
    bridge.showBanner();
    EXPECT_EQ(StandIn::TakeCalls().size(), 1u);
    // The replaced offer is not kept in reserve: after one Install there is nothing left to take.
    EXPECT_NE(SdkChoice::Install("android", {}), "");
}

// Methods are looked up by name and signature: a name called with another number of arguments
// is another method, and never the one found first.
TEST_F(AndroidSdkJvm, MethodsOfOneNameAreToldApartByTheirArgumentCount) {
    LogLines errors(engine::Log::Level::Error);
    Sdk().Call("overloaded", {"a"});
    Sdk().Call("overloaded", {"b", "c"});
    // Returns to the one-argument form after the two-argument one; a lookup remembered by name
    // alone would call the wrong method here.
    Sdk().Call("overloaded", {"d"});
    Sdk().Call("finderAppLog", {"m1"});
    Sdk().Call("finderAppLog", {});  // no such form: logged, nothing called
    Sdk().Call("finderAppLog", {"m1", "m2"});
    auto calls = StandIn::TakeCalls();
    // Six calls were made, but two of them asked for forms of finderAppLog that do not exist.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "overloaded/1");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"a"});
    EXPECT_EQ(calls[1].method, "overloaded/2");
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(calls[2].method, "overloaded/1");
    EXPECT_EQ(calls[3].method, "finderAppLog");
    // A JNI signature names each argument in the brackets and the result after them, so a call
    // without arguments and without a result is looked up as ()V.
    EXPECT_EQ(
        errors.Count("Java exception in finding finderAppLog()V: java.lang.NoSuchMethodError"), 1u);
    EXPECT_EQ(errors.Count("finding finderAppLog(Ljava/lang/String;Ljava/lang/String;)V"), 1u);
}

// The VM found the natives by their exported names in the library the stand-in loaded: the
// test program does not define them, and nothing registered them.
TEST(NativeSdkLinkJvm, TheNativesAreBoundByTheirExportedNames) {
    TestJvm::Env();  // the VM is started and the natives' library loaded
    // The null name gives a handle for the program itself. Finding none of the natives through it
    // rules out that the VM took them from there.
    void* program = dlopen(nullptr, RTLD_LAZY);
    ASSERT_NE(program, nullptr);
    for (const char* name : {"Java_com_vantro_tapstack_NativeSdkLink_offer",
                             "Java_com_vantro_tapstack_NativeSdkLink_send",
                             "Java_com_vantro_tapstack_NativeSdkLink_offerStore",
                             "Java_com_vantro_tapstack_NativeSdkLink_device"})
        EXPECT_EQ(dlsym(program, name), nullptr) << name;
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is in the process already,
    // so a handle here proves that it had been loaded before.
    void* natives = dlopen(TAPSTACK_LINK_NATIVES, RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(natives, nullptr) << "the stand-in did not load " << TAPSTACK_LINK_NATIVES;
    EXPECT_NE(dlsym(natives, "Java_com_vantro_tapstack_NativeSdkLink_offer"), nullptr);
    // Each successful dlopen counts as one more use, even with RTLD_NOLOAD, so each handle is
    // closed; the VM's own use of the library remains.
    dlclose(natives);
    dlclose(program);

    StandIn::Reset();
    StandIn::OfferNewManager();  // a call of a native bound that way
    // Shows that the offer crossed from Java to C++, and leaves none behind for a later test.
    EXPECT_NE(NativeSdkLink::TakeOffered(), nullptr);
}

// The activity offers on its own thread; the game takes the offers on its main thread at its
// start, and every call then runs on the game's thread.
TEST(NativeSdkLinkJvm, OffersMadeOnAJavaThreadAreTakenOnTheMainThread) {
    engine::App app;
    StandIn::Reset();
    StandIn::OfferFromJavaThread("android-id-5f2c");
    std::vector<std::string> words = {"tapstack", "--sdk", "android"};
    std::vector<char*> argv;
    // argv points into the strings of words, so words must neither change nor go away while argv
    // is in use.
    for (std::string& word : words)
        argv.push_back(word.data());
    CommandLine cl(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(PhoneStart::TakeOffers(cl), "");

    EXPECT_EQ(engine::Device::Get().deviceId, "android-id-5f2c");
    EXPECT_EQ(engine::Device::Get().model, "Stand-in Phone");
    EXPECT_EQ(engine::Device::Get().versionName, "2.3.4");
    EXPECT_EQ(engine::Device::Get().versionCode, 234);
    // A pointer cast gives nullptr for another type and does not throw, so a wrong SDK or store
    // fails as an ordinary check.
    ASSERT_NE(dynamic_cast<AndroidSdk*>(&NativeSdk::Current()), nullptr);
    ASSERT_NE(dynamic_cast<AndroidStore*>(CoinStore::Current()), nullptr);
    VanTroCurrentcyAdSingle().showBanner();
    auto calls = StandIn::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "showBanner");
    EXPECT_EQ(calls[0].thread, "main");
    // Taken once: a second start finds nothing offered.
    EXPECT_NE(PhoneStart::TakeOffers(cl).find("offered no advert manager"), std::string::npos);
    // SDK, store and device are shared by the whole process; left in place, they would reach the
    // tests that run later.
    NativeSdk::Use(nullptr);
    CoinStore::Install(nullptr);
    engine::Device::Set({});
}
