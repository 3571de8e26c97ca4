#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/TempDir.h"

using namespace engine;

namespace {

constexpr int kMaxFrames = 200000;  // the child stops by itself should the parent never kill it

// The child: one frame after another writes a new key and rewrites a counter, saves, and
// reports the number of frames saved so far through the pipe.
[[noreturn]] void WriteUntilKilled(const std::string& file, int out) {
    Prefs::Open(file);
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        Prefs::SetInt("key" + std::to_string(frame), frame);
        Prefs::SetInt("frames", frame);
        Prefs::SetString("last", "frame " + std::to_string(frame));
        Prefs::Save();
        const int32_t saved = frame;
        if (write(out, &saved, sizeof saved) != sizeof saved)
            break;
    }
    _exit(0);
}

}  // namespace

TEST(PrefsKill, EveryWriteSavedBeforeASigkillIsThereAfterReopening) {
    TempDir dir;
    const std::string file = dir.File("settings.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1]);
    }
    close(fds[1]);

    int32_t saved = 0, report = 0;
    while (saved < 300 && read(fds[0], &report, sizeof report) == sizeof report)
        saved = report;
    ASSERT_EQ(kill(child, SIGKILL), 0);
    // Reports already in the pipe were saved too.
    while (read(fds[0], &report, sizeof report) == sizeof report)
        saved = report;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    ASSERT_GE(saved, 300);

    AppOptions options;
    options.dataDir = dir.Path();
    App app(options);
    EXPECT_TRUE(Prefs::MovedAsideFile().empty()) << "the store was damaged";
    const int frames = Prefs::GetInt("frames");
    EXPECT_GE(frames, saved);
    EXPECT_LE(frames, saved + 1) << "at most the frame being written when killed";
    for (int i = 1; i <= frames; ++i)
        ASSERT_EQ(Prefs::GetInt("key" + std::to_string(i), -1), i) << i;
    EXPECT_FALSE(Prefs::HasKey("key" + std::to_string(frames + 1)));
    EXPECT_EQ(Prefs::GetString("last"), "frame " + std::to_string(frames));
}
