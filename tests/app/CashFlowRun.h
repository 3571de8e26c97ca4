#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/LevelDriverRun.h"
#include "support/LocalServer.h"

// The driver with the cash-reward switch on against a local reward server (or the address
// `server` when given: an address, or "embedded"), on three one-move levels ("tap 0 0" wins
// each), for the cash layer's flows, with further driver options. Requests time out after
// `httpTimeout` seconds.
class CashFlowRun {
  public:
    explicit CashFlowRun(double httpTimeout = 10, const std::string& server = "",
                         const std::vector<std::string>& options = {});
    ~CashFlowRun();

    // Runs one command line and gives its output object.
    app::ScriptDriver::Json Run(const std::string& line) { return run_->Run(line); }
    app::ScriptDriver::Json Events() { return run_->Events(); }
    app::ScriptDriver::Json State() { return Run("state"); }
    app::ScriptDriver::Json Prefs() { return Run("prefs")["prefs"]; }
    // Waits for the requests in flight, then lets a few frames run (popups open a frame later).
    void Settle();
    // Runs `seconds` of game time a frame at a time, each frame's replies handled before the
    // next frame: a reply then arrives in the frame its request was sent, whatever the
    // machine's load, so timings that follow a reply are exact.
    void Play(double seconds);
    // Starts level `n` and waits until it is playable (the goals popup gone, replies handled).
    void StartLevel(int n);
    // The winning move, then the end of the level's win path.
    void Win();
    // Replaces level `n` with the layout.
    void WriteLevel(int n, const TestLevel& layout);
    // The rewarded video on screen is watched, its value `ecpm` stored as the advert layer
    // does, with `reward` queued as the reply to "/coin/reward"; once the replies are handled,
    // gives the bodies of the reward requests.
    std::vector<nlohmann::json> WatchVideoFor(const std::string& ecpm, const std::string& reward);
    // The bodies of the requests to `path` the server received, parsed.
    std::vector<nlohmann::json> Bodies(const std::string& path) const;

    LocalServer server;

  private:
    std::unique_ptr<LevelDriverRun> run_;
};

// Reply texts of the reward server with code 0 around `data`.
std::string Ok(const std::string& data);
// A cornucopia reply: `enable`, `count_down` and a wallet toward 0.30元.
std::string Cornucopia(int enable, int countDown);
// A reward reply.
std::string Reward(int amount, int coin, int ingot, int totalIngot);
