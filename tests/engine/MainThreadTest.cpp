#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/App.h"
#include "engine/MainThread.h"

using namespace engine;

// Work posted from other threads runs in the next frame, in order; work that posts more work
// runs that in the frame after.
TEST(MainThread, PostedWorkRunsInTheNextFrameInOrder) {
    App app;
    std::vector<int> ran;
    std::thread([&ran] {
        for (int i = 0; i < 3; ++i)
            MainThread::Post([&ran, i] { ran.push_back(i); });
    }).join();
    MainThread::Post([&ran] { MainThread::Post([&ran] { ran.push_back(99); }); });
    EXPECT_TRUE(ran.empty());
    app.Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    app.Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 99}));
    app.Step();
    EXPECT_EQ(ran.size(), 4u);
}
