#pragma once
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "app/LevelDriverRun.h"
#include "support/LocalServer.h"

// The driver on one small level against a scripted reward server, for the withdrawal screens.
using Json = app::ScriptDriver::Json;

// A reply of code 0 for a player in good standing, with `data`.
inline LocalServer::Script OkReply(const Json& data) {
    return LocalServer::Json(
        Json{{"code", 0}, {"message", ""}, {"common", {{"af_switch", 1}}}, {"data", data}}.dump());
}

// A withdrawal option of a goods list.
inline Json Option(int id, int coin, int enable, int remainTimes) {
    return {{"id", id}, {"coin", coin}, {"enable", enable}, {"remain_times", remainTimes}};
}

inline std::vector<std::string> WithServer(const LocalServer& server,
                                           std::vector<std::string> options) {
    options.insert(options.begin(), {"--server", server.BaseUrl()});
    return options;
}

// The driver on a level of its own against a scripted server, logged in with the guide done.
struct CashScreensRun {
    LocalServer server;
    LevelDriverRun run;

    explicit CashScreensRun(int hongbao = 123456, std::vector<std::string> options = {},
                            int ingot = 50000)
        : run(LevelDriverRun::LastMoveLevel(3), WithServer(server, std::move(options))) {
        run.Run("set-pref isLoginedWhenisVisitor int 1");
        run.Run("set-pref isHongbaoGuideFinish int 1");
        server.Queue("/game/user/info",
                     OkReply({{"coin", hongbao}, {"ingot", ingot}, {"luck_coin", 0}}));
    }
    ~CashScreensRun() { earning::RewardServerSettings::Reload(); }

    Json Do(const std::string& line) { return run.Run(line); }
    // Replies arrive and whatever they open is in place.
    void Settle() {
        Do("net 10");
        Do("advance 0.6");
        Do("net 10");
        Do("advance 0.1");
    }
    Json Press(const std::string& button) {
        Json out = Do("press " + button);
        Settle();
        return out;
    }
    Json State() { return Do("state"); }
    std::vector<std::string> Popups() { return State()["popups"]; }
    bool Toasted(const std::string& text) {
        for (const auto& e : run.Events())
            if (e.value("toast", "") == text)
                return true;
        return false;
    }
    // The level starts and its goals popup has closed.
    void Start() {
        Do("level 1");
        Settle();
        Do("advance 3");
    }
    // Opens the withdrawal screen on three options.
    void OpenWithdrawal() {
        server.Queue("/game/goods", OkReply({{"coin", 0},
                                             {"list",
                                              {Option(11, 3000, 1, 2), Option(12, 10000, 1, 0),
                                               Option(13, 15000, 0, 3)}}}));
        Press("Withdrawal");
        Do("advance 1");  // the touch guard frees up
    }
    void Bind() {
        server.Queue("/visitor/bindWeChat", OkReply({{"token", "bound-token"},
                                                     {"nickname", "王小明"},
                                                     {"avatar", "avatar.example/7.png"},
                                                     {"member_id", 9}}));
        Press("Withdraw");
        Do("wechat allow");
        Settle();
    }
};
