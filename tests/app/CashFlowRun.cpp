/*
 * Plays scripted game sessions against a local reward server and builds that server's replies. The
 * helpers send driver command lines through run_, while server holds the queued replies and the
 * received requests that Bodies reads back. A reply must be queued before the step that triggers
 * its request.
 */
#include "app/CashFlowRun.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "engine/Http.h"
#include "puzzle/BoardHarness.h"

using earning::RewardServerSettings;

CashFlowRun::CashFlowRun(double httpTimeout, const std::string& address,
                         const std::vector<std::string>& options) {
    std::vector<std::string> all{"--server", address.empty() ? server.BaseUrl() : address,
                                 "--http-timeout", std::to_string(httpTimeout)};
    all.insert(all.end(), options.begin(), options.end());
    run_ = std::make_unique<LevelDriverRun>(LevelDriverRun::LastMoveLevel(2), all);
    for (int n = 2; n <= 3; ++n)
        WriteLevel(n, LevelDriverRun::LastMoveLevel(2));
}

CashFlowRun::~CashFlowRun() {
    // The driver goes first, while server is still alive and before the shared settings below are
    // put back.
    run_.reset();
    engine::Http::SetTimeouts(engine::Http::kDefaultConnectTimeout,
                              engine::Http::kDefaultTotalTimeout);
    RewardServerSettings::Reload();
}

void CashFlowRun::Settle() {
    // A handled reply can lead to another request a frame later, hence several rounds. They add
    // 0.3 s of game time, so StartLevel ends 2.8 s after its first replies.
    for (int i = 0; i < 3; ++i) {
        Run("net 60");
        Run("advance 0.1");
    }
}

void CashFlowRun::Play(double seconds) {
    const std::string oneFrame = "advance " + std::to_string(1.0 / 60);
    // Rounded, so that a product just under a whole number loses no frame; 27.5 s gives 1650
    // frames.
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
        Run(oneFrame);
        Run("net 60");
    }
}

void CashFlowRun::StartLevel(int n) {
    Run("level " + std::to_string(n));
    Settle();
    Run("advance 2.5");
}

void CashFlowRun::Win() {
    Run("tap 0 0");
    Run("advance 1.5");
    Settle();
}

void CashFlowRun::WriteLevel(int n, const TestLevel& layout) {
    run_->Resources().Write("Levels/" + std::to_string(n), BoardHarness::LevelJson(layout, n));
}

std::vector<nlohmann::json> CashFlowRun::WatchVideoFor(const std::string& ecpm,
                                                       const std::string& reward) {
    // Value and reply must be in place before the video ends, which sends the request; 12.9
    // arrives as ad_value 12.
    Run("set-pref GetECPMValue float " + ecpm);
    server.Queue("/coin/reward", LocalServer::Json(reward));
    Run("ad finish");
    Settle();
    return Bodies("/coin/reward");
}

std::vector<nlohmann::json> CashFlowRun::Bodies(const std::string& path) const {
    std::vector<nlohmann::json> bodies;
    // An unreadable body becomes a discarded value instead of throwing, so the size still counts
    // requests.
    for (const auto& r : server.RequestsTo(path))
        bodies.push_back(nlohmann::json::parse(r.body, nullptr, false));
    return bodies;
}

std::string Ok(const std::string& data) {
    // Spliced in unescaped, so data must itself be valid JSON.
    return R"({"code":0,"message":"","common":{"af_switch":1},"data":)" + data + "}";
}

std::string Cornucopia(int enable, int countDown) {
    return Ok(R"({"enable":)" + std::to_string(enable) + R"(,"count_down":)" +
              std::to_string(countDown) +
              R"(,"wallet":{"coin":0,"next_goods_coin":3000,"next_goods_diff":3000,)"
              R"("next_goods_num":1,"progress":0.4,"status":0,"btn_text":"再得0.30元可提现"}})");
}

// coin and totalIngot are balances after the reward: Reward(2500, 7500, 3, 40) leaves 7500 and 40.
std::string Reward(int amount, int coin, int ingot, int totalIngot) {
    return Ok(R"({"amount":)" + std::to_string(amount) + R"(,"coin":)" + std::to_string(coin) +
              R"(,"ingot":)" + std::to_string(ingot) + R"(,"total_ingot":)" +
              std::to_string(totalIngot) + R"(,"times":1})");
}
