#pragma once
#include <string>
#include <vector>

#include "Vantro/Scripts/VTSDK/JniPlatform.h"

// One call the Java stand-in of the advert manager received: the method, the Java thread it ran
// on, its arguments' code points as the Java side saw them ("7EA2 5305,20BB7": hexadecimal,
// arguments separated by commas) and the arguments.
struct StandInCall {
    std::string method;
    std::string thread;
    std::string codePoints;
    std::vector<std::string> args;
};

// The test's handle on com.vantro.tapstack.jvmtest.StandInAdManager (main thread only). Code
// points are given in hexadecimal separated by spaces, so that a text can be made on the Java
// side without passing through the bridge's conversion.
class StandIn {
  public:
    // A new advert manager, as a local reference.
    static jobject NewManager();
    // Offers a new manager to the game as the activity does (NativeSdkLink.offer).
    static void OfferNewManager();
    // Gives the device facts, a new manager and a new store from a Java thread of its own
    // (StandInAdManager.offerFromThread), and waits until it is done.
    static void OfferFromJavaThread(const std::string& deviceId);
    static std::vector<StandInCall> TakeCalls();
    static void Answer(const std::string& method, const std::string& text);
    static void AnswerCodePoints(const std::string& method, const std::string& hex);
    static void Reply(const std::string& method, const std::string& message,
                      const std::string& arg);
    static void ReplyCodePoints(const std::string& method, const std::string& message,
                                const std::string& hex);
    static void FailOnce(const std::string& method);
    static void AwaitReplies();
    static void Reset();
};
