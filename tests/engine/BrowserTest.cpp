/*
 * Checks that opening an address hands it unchanged to the installed opener, passes back the
 * opener's answer, and leaves a record in the event log either way.
 */
#include "engine/Browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventLog.h"

using engine::Browser;

TEST(Browser, OpensThroughTheInstalledOpenerAndRecordsEveryAddress) {
    engine::EventLog::SetRecording(true);
    // Drops earlier records, so that the count of three below belongs to this test alone.
    engine::EventLog::Take();
    std::vector<std::string> opened;
    EXPECT_FALSE(Browser::Open("https://example.test/a"));
    Browser::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return url.find("fail") == std::string::npos;
    });
    // The address reaches the opener as it is, one argument, whatever it holds.
    EXPECT_TRUE(Browser::Open("https://example.test/b?x=1;rm -rf ~"));
    EXPECT_FALSE(Browser::Open("https://example.test/fail"));
    // The opener refers to the local vector and must be gone before that vector is.
    Browser::SetOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/b?x=1;rm -rf ~",
                                                "https://example.test/fail"}));
    const auto events = engine::EventLog::Take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["openURL"], "https://example.test/a");
    engine::EventLog::SetRecording(false);
}
