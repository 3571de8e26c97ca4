#include <fstream>

#include "server/ServerFixture.h"

using server::ServerClock;

namespace {

// A server whose clock follows a clock file, as `tapstack server --clock FILE` runs it.
class ServerClockTest : public ServerFixture {
  protected:
    ServerClockTest() {
        clockFile = scratch.File("clock.txt");
        SetClock("2026-03-10T23:59:50\n");
        clock = std::make_shared<ServerClock>(clockFile);
        Open();
    }
    // Replaces the clock file (each text of another length, so the change is seen at once).
    void SetClock(const std::string& text) { std::ofstream(clockFile, std::ios::trunc) << text; }
    std::string Day() {
        const engine::DateTime now = clock->Now();
        return std::to_string(now.year) + "-" + std::to_string(now.month) + "-" +
               std::to_string(now.day);
    }

    std::string clockFile;
};

TEST_F(ServerClockTest, TheClockFileIsReadAgainWhenItChangesAndABadOneLeavesTheTime) {
    struct Case {
        const char* text;
        const char* day;
    };
    for (const Case& c :
         {Case{"2026-03-10T23:59:50\n", "2026-3-10"}, Case{"2026-03-11T00:00:05", "2026-3-11"},
          Case{"tomorrow", "2026-3-11"}, Case{"2026-03-11 00:00", "2026-3-11"},
          Case{"2026-12-31T23:59:00 \r\n", "2026-12-31"},
          Case{"2027-01-01T00:00:00", "2027-1-1"}}) {
        SetClock(c.text);
        EXPECT_EQ(Day(), c.day) << c.text;
    }
    std::remove(clockFile.c_str());
    EXPECT_EQ(Day(), "2027-1-1");
}

TEST_F(ServerClockTest, MovingTheClockFilePastMidnightOpensThePiggyBank) {
    std::string token = Bind(Login());
    EXPECT_EQ(As(token, "/ingot/goods")["data"]["list"][0]["enable"], 0);  // the first day
    SetClock("2026-03-11T00:00:10");
    EXPECT_EQ(As(token, "/ingot/goods")["data"]["list"][0]["enable"], 1);
}

}  // namespace
