/*
 * Puts an engine app, the simulated SDK and the log and event collectors in place for one test
 * scope, then sets the shared statics back. The log sink, event recording, current SDK, audio
 * pause, network state and advert switches belong to the process, not to this object, so two runs
 * must not overlap. Tests that restart the app end one run before they build the next on the same
 * `dataDir`.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/SdkChoice.h"
#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/EventLog.h"
#include "engine/Log.h"

// One app run of the SDK layer for tests: an app with a store in `dataDir` (in memory when
// empty), the simulated SDK installed, log lines and event records collected.
class AdsTestRun {
  public:
    explicit AdsTestRun(const std::string& dataDir = "", const std::string& onlineParams = "")
        : app_(Options(dataDir)) {
        engine::Log::SetSink([this](engine::Log::Level level, const std::string& line) {
            (level == engine::Log::Level::Error ? errors : lines).push_back(line);
        });
        vantro::LogTool::SetDebugLines(true);
        engine::EventLog::SetRecording(true);
        // Drops events recorded before this point, so that a test's first Take() does not return
        // those of an earlier run.
        engine::EventLog::Take();
        EXPECT_EQ(vantro::SdkChoice::Install("sim", {dataDir, onlineParams}), "");
    }
    ~AdsTestRun() {
        // This body runs before the members are destroyed, so the sink, which captures `this`, is
        // removed while `app_` and both line lists still exist. The advert switches go back to
        // true so that an "off" read in one test does not reach the next.
        engine::EventLog::SetRecording(false);
        vantro::LogTool::SetDebugLines(false);
        engine::Log::SetSink(nullptr);
        vantro::NativeSdk::Use(nullptr);
        engine::Audio::SetPaused(false);
        engine::Device::SetNetworkReachable(true);
        vantro::VantroAdManager::showOnlineEarning = true;
        vantro::VantroAdManager::showProductionEnvironment = true;
        vantro::VantroAdManager::GetReceiveWXToken(nullptr);
    }
    AdsTestRun(const AdsTestRun&) = delete;
    AdsTestRun& operator=(const AdsTestRun&) = delete;

    engine::App& App() { return app_; }
    vantro::SimulatedSdk& Sim() { return *vantro::SimulatedSdk::Current(); }

    // Whether some error line contains the text.
    bool HasError(const std::string& part) const { return Contains(errors, part); }
    bool HasLine(const std::string& part) const { return Contains(lines, part); }
    size_t CountErrors(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : errors)
            n += l.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

  private:
    static engine::AppOptions Options(const std::string& dataDir) {
        engine::AppOptions o;
        o.dataDir = dataDir;
        return o;
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& part) {
        for (const auto& l : list)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    engine::App app_;
};
