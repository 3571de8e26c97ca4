#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/RewardServer.h"
#include "support/ScratchDir.h"

// A reward server on a scratch database with a fixed clock and a seeded generator, answering
// requests in-process (Handle), or over loopback HTTP once Listen() was called.
class ServerFixture : public ::testing::Test {
  protected:
    using Json = nlohmann::json;

    ServerFixture() {
        SetNow("2026-03-10T10:00:00");
        Open();
    }

    // (Re)opens the server on the same database with `rules`.
    void Open(server::RewardRules rules = {}, std::string faultsFile = "") {
        server.reset();
        server::RewardServer::Options o;
        o.database = scratch.File("reward.db");
        o.rules = std::move(rules);
        o.faultsFile = std::move(faultsFile);
        o.seed = 7;
        o.seeded = true;
        o.clock = clock;
        o.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        };
        o.threads = threads;
        o.http = http;
        server = std::make_unique<server::RewardServer>(o);
    }
    // Serves over HTTP on a free loopback port.
    std::string Listen() {
        EXPECT_GT(server->Bind(0), 0);
        server->Start();
        return server->BaseUrl();
    }

    // The common keys of the game's requests, for a device.
    static Json Body(const std::string& device = "device-1") {
        return {{"app_id", 38},        {"version", 12},      {"version_name", "1.2"},
                {"device_id", device}, {"model", "desktop"}, {"smid", "sm-1"}};
    }
    // The parsed reply to a body.
    Json Call(const std::string& path, const Json& body, const std::string& requestId = "") {
        auto answer =
            server->Handle(path, body.dump(), requestId, "127.0.0.1:8600", {}, acceptLanguage);
        EXPECT_EQ(answer.status, 200) << path;
        return Json::parse(answer.body);
    }
    // Logs in a device and keeps its token.
    std::string Login(const std::string& device = "device-1") {
        Json body = Body(device);
        body["is_visitor"] = 1;
        body["code"] = "0";
        Json reply = Call("/account/loginWechat", body);
        return reply["data"]["token"].get<std::string>();
    }
    // A member's request with its own keys.
    Json As(const std::string& token, const std::string& path, Json own = Json::object(),
            const std::string& requestId = "") {
        Json body = Body();
        body["token"] = token;
        for (auto& [k, v] : own.items())
            body[k] = v;
        return Call(path, body, requestId);
    }
    Json Reward(const std::string& token, const std::string& event = "pass_bag", int adValue = 10,
                const std::string& requestId = "") {
        return As(token, "/coin/reward",
                  {{"event_id", event}, {"ad_value", adValue}, {"ad_type", 1}}, requestId);
    }
    // Binds the member to WeChat and gives the new token.
    std::string Bind(const std::string& token) {
        Json body = Body();
        body["re_register"] = 0;
        body["token"] = token;
        body["code"] = "wx-code";
        return Call("/visitor/bindWeChat", body)["data"]["token"].get<std::string>();
    }
    void SetNow(const std::string& iso) { clock->Hold(*engine::DateTime::ParseIso(iso)); }
    void Later(int seconds) {
        clock->Hold(engine::DateTime::FromSeconds(clock->Seconds() + seconds));
    }

    ScratchDir scratch;
    server::HttpListener::Limits http;  // of the next Open
    int threads = 48;                   // of the next Open
    std::string acceptLanguage;         // the Accept-Language header of Call's requests
    std::shared_ptr<server::ServerClock> clock = std::make_shared<server::ServerClock>();
    std::mutex logMutex;
    std::vector<std::string> logLines;             // the server's request log
    std::unique_ptr<server::RewardServer> server;  // declared last: it logs until it is gone
};
