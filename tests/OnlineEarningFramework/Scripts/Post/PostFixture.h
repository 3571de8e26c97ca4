#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/App.h"
#include "support/LocalServer.h"

namespace vantro {
class SimulatedSdk;
}  // namespace vantro

// A headless app with the reward-server host started, a simulated native SDK and a local
// server that both base addresses point at; every event is recorded.
class PostFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames until no request is in flight; fails the test when that takes too long.
    void RunUntilIdle();
    // The recorded events taken so far (and kept for later calls).
    const std::vector<nlohmann::ordered_json>& Events();
    // The recorded events that have the member `key`.
    std::vector<nlohmann::ordered_json> EventsWith(const std::string& key);
    // Every log line of the run so far.
    const std::vector<std::string>& LogLines() const { return logLines_; }
    // Holds both stored locks, as an envelope offer in progress does, and counts the game
    // scene's repeated end checks in `rechecks`.
    void HoldLocks();
    void ExpectLocksReleased();
    int rechecks = 0;

    std::unique_ptr<engine::App> app;
    LocalServer server;
    vantro::SimulatedSdk* sdk = nullptr;

  private:
    std::vector<nlohmann::ordered_json> events_;
    std::vector<std::string> logLines_;
};
