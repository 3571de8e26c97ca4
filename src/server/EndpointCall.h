#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

#include "server/RewardRules.h"
#include "server/RewardStore.h"

namespace server {

// What an endpoint's handler works with while its request's transaction is open: the store,
// the rules, the time, the checked body and the member of its token.
struct EndpointCall {
    RewardStore& store;
    const RewardRules& rules;
    int64_t now = 0;      // local calendar seconds
    std::string day;      // "YYYY-MM-DD" of `now`
    std::string nowText;  // "YYYY-MM-DD HH:MM:SS" of `now`
    const nlohmann::json& body;
    std::optional<RewardStore::Member>& member;  // saved after the handler when present
    std::string requestId;                       // the header X-Request-Id, or empty
    std::string publicBase;  // "http://host:port" as the client reached the server
    std::mt19937_64& random;
    nlohmann::ordered_json anas = nlohmann::ordered_json::array();
    // The client asked for English ("Accept-Language: en…"): the texts a player reads come in
    // English; otherwise in Chinese.
    bool english = false;

    // A text a player reads, in the language the client asked for.
    std::string Say(std::string chinese, std::string inEnglish) const {
        return english ? std::move(inEnglish) : std::move(chinese);
    }

    // The address of avatar picture `n`.
    std::string AvatarUrl(int n) const {
        return publicBase + "/avatar/" + std::to_string(n) + ".png";
    }
    // An avatar picture, 1 to rules.avatars, drawn at random.
    int RandomAvatar() const {
        return static_cast<int>(random() % static_cast<uint64_t>(rules.avatars)) + 1;
    }
    // One of rules.nicknames, drawn at random.
    const std::string& RandomNickname() const {
        return rules.nicknames[random() % rules.nicknames.size()];
    }
    int64_t Int(const char* key) const { return body.at(key).get<int64_t>(); }
    std::string Text(const char* key) const { return body.at(key).get<std::string>(); }
};

// What a handler answers: "code" 0 and its "data", or a refusal with its message and no data.
struct EndpointReply {
    int code = 0;
    std::string message = "ok";
    std::optional<nlohmann::ordered_json> data;

    static EndpointReply Ok(nlohmann::ordered_json data) { return {0, "ok", std::move(data)}; }
    static EndpointReply Refuse(int code, std::string message) {
        return {code, std::move(message), std::nullopt};
    }
};

// Result codes of the server's replies.
namespace ReplyCode {
constexpr int kMalformed = 1001;
constexpr int kWrongApp = 1002;
constexpr int kNotLoggedIn = 1003;
constexpr int kBoundToWeChat = 1004;
constexpr int kServerError = 1500;
constexpr int kDailyCap = 2001;
constexpr int kTooFrequent = 2002;
constexpr int kNotReady = 2003;
constexpr int kBalance = 3001;
constexpr int kNoUsesLeft = 3002;
constexpr int kLevel = 3003;
constexpr int kNotBound = 3004;
constexpr int kUnknownGoods = 3005;
constexpr int kFirstDay = 3006;
}  // namespace ReplyCode

}  // namespace server
