/*
 * Checks that the event log keeps records only between switching recording on and off, and that
 * taking them empties it.
 */
#include "engine/EventLog.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(EventLog, KeepsRecordsOnlyWhileRecording) {
    EventLog::Record({{"type", "sound"}});
    EXPECT_TRUE(EventLog::Take().empty());
    EventLog::SetRecording(true);
    EXPECT_TRUE(EventLog::Recording());
    EventLog::Record({{"type", "sound"}, {"name", "tap"}});
    EventLog::Record({{"type", "popup"}});
    auto records = EventLog::Take();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].dump(), R"({"type":"sound","name":"tap"})");  // key order is kept
    EXPECT_EQ(records[1]["type"], "popup");
    EXPECT_TRUE(EventLog::Take().empty()) << "Take clears";
    // Left untaken on purpose, so that the empty result after recording restarts shows that
    // stopping cleared it.
    EventLog::Record({{"type", "left over"}});
    EventLog::SetRecording(false);
    EXPECT_FALSE(EventLog::Recording());
    EventLog::SetRecording(true);
    EXPECT_TRUE(EventLog::Take().empty()) << "stopping drops what was not taken";
    // The switch is shared, so it goes back off for later tests.
    EventLog::SetRecording(false);
}
