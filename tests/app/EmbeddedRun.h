#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "app/EmbeddedRewardServer.h"
#include "app/LevelDriverRun.h"
#include "support/ScratchDir.h"

// The driver against the development reward server in its process (--server embedded) on a
// fixed clock `now`, with the rules of `rulesJson` and further driver options; level 1 is
// `level`.
class EmbeddedRun {
  public:
    using Json = app::ScriptDriver::Json;

    EmbeddedRun(const char* now, const std::string& rulesJson, const TestLevel& level,
                const std::vector<std::string>& options = {})
        : run(level, Options(dir, now, rulesJson, options)) {}
    ~EmbeddedRun() {
        app::EmbeddedRewardServer::Stop();
        earning::RewardServerSettings::Reload();
    }

    Json Do(const std::string& line) { return run.Run(line); }
    // Replies arrive and whatever they open is in place.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            Do("net 20");
            Do("advance 0.3");
        }
    }
    void Press(const std::string& button) {
        Do("press " + button);
        Settle();
    }
    // Starts level `n`; its goals popup has closed and the start's replies are handled.
    void StartLevel(int n) {
        Do("level " + std::to_string(n));
        Settle();
        Do("advance 3");
        Settle();
    }
    Json State() { return Do("state"); }
    std::vector<std::string> Popups() { return State()["popups"]; }
    // Member 1's balances, credits and orders as the server holds them.
    static Json Server() {
        return Json::parse(app::EmbeddedRewardServer::Running()->Dump(1).dump());
    }
    bool Toasted(const std::string& text) {
        for (const auto& e : run.Events())
            if (e.value("toast", "") == text)
                return true;
        return false;
    }

    ScratchDir dir;
    LevelDriverRun run;

  private:
    static std::vector<std::string> Options(const ScratchDir& dir, const char* now,
                                            const std::string& rulesJson,
                                            std::vector<std::string> options) {
        std::ofstream(dir.File("rules.json")) << rulesJson;
        options.insert(options.begin(),
                       {"--server", "embedded", "--now", now, "--rules", dir.File("rules.json")});
        return options;
    }
};
