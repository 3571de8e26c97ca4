/*
 * Checks how messages from the native side reach their receivers. Send queues a message, from
 * whichever thread, and the app's next Step hands it out, while Deliver calls the receivers at
 * once. A Subscription object keeps its receiver registered for as long as it lives. An
 * engine::App is set up first in each test, before anything is subscribed or sent.
 */
#include "Vantro/Scripts/VTSDK/SdkMessages.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/App.h"
#include "engine/EventLog.h"

using vantro::SdkMessages;

TEST(SdkMessages, ArriveAtTheNextFrameInOrder) {
    engine::App app;
    std::vector<std::string> got;
    auto a = SdkMessages::Subscribe("ReceiveExtraData",
                                    [&](const std::string& s) { got.push_back("extra:" + s); });
    auto b = SdkMessages::Subscribe("setBannerListener_onClick",
                                    [&](const std::string& s) { got.push_back("click:" + s); });
    SdkMessages::Send("ReceiveExtraData", "{}");
    SdkMessages::Send("setBannerListener_onClick", "1");
    SdkMessages::Send("ReceiveExtraData", "{\"a\":\"b\"}");
    // Send alone calls no receiver; the three messages wait for Step, which keeps their order
    // across different names.
    EXPECT_TRUE(got.empty());
    app.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"extra:{}", "click:1", "extra:{\"a\":\"b\"}"}));
}

TEST(SdkMessages, MessagesFromAnotherThreadRunOnTheMainThread) {
    engine::App app;
    std::thread::id receivedOn;
    std::string arg;
    auto sub = SdkMessages::Subscribe("receiveWXToken", [&](const std::string& s) {
        receivedOn = std::this_thread::get_id();
        arg = s;
    });
    std::thread native([] { SdkMessages::Send("receiveWXToken", "tok"); });
    // Joining before Step makes sure the message is already queued when the frame runs.
    native.join();
    app.Step();
    EXPECT_EQ(receivedOn, std::this_thread::get_id());
    EXPECT_EQ(arg, "tok");
}

TEST(SdkMessages, DroppedSubscriptionsReceiveNothing) {
    engine::App app;
    int first = 0, second = 0;
    SdkMessages::Subscription keep;
    {
        auto scoped = SdkMessages::Subscribe("m", [&](const std::string&) { ++first; });
        keep = SdkMessages::Subscribe("m", [&](const std::string&) { ++second; });
        SdkMessages::Deliver("m", "");
    }
    SdkMessages::Deliver("m", "");
    // The first delivery reached both receivers, the second only the one held by keep, since
    // scoped ended with its block: 1 and 2 calls.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // Moving keeps one live registration.
    SdkMessages::Subscription moved = std::move(keep);
    EXPECT_FALSE(keep.Active());
    SdkMessages::Deliver("m", "");
    EXPECT_EQ(second, 3);
}

TEST(SdkMessages, AReceiverMayDropAnotherWhileDelivering) {
    engine::App app;
    int later = 0;
    SdkMessages::Subscription second;
    // The receiver captures second by reference, so it can clear a subscription made after it. It
    // runs first, and the dropped receiver must then be skipped within the same delivery.
    auto first = SdkMessages::Subscribe(
        "m", [&](const std::string&) { second = SdkMessages::Subscription(); });
    second = SdkMessages::Subscribe("m", [&](const std::string&) { ++later; });
    SdkMessages::Deliver("m", "");
    EXPECT_EQ(later, 0);
}

TEST(SdkMessages, AreRecordedWithoutTheWeChatToken) {
    engine::App app;
    // Turning recording off and on again starts from an empty log, so the two events counted below
    // are this test's own.
    engine::EventLog::SetRecording(false);
    engine::EventLog::SetRecording(true);
    SdkMessages::Deliver("ReceiveExtraData", "{}");
    SdkMessages::Deliver("receiveWXToken", "secret-token");
    auto events = engine::EventLog::Take();
    engine::EventLog::SetRecording(false);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].dump(), R"({"sdkMessage":"ReceiveExtraData","arg":"{}"})");
    EXPECT_EQ(events[1]["sdkMessage"], "receiveWXToken");
    EXPECT_EQ(events[1].dump().find("secret-token"), std::string::npos);
}
