/*
 * Maps each request path to the keys its body must carry and to the handler that answers it, and
 * checks a body against those keys. The table is built once, on the first use of All, and then
 * only read, so the pointers Find returns stay good. Problem walks an endpoint's keys in table
 * order and reports the first that fails. A body that passes has every listed key with the right
 * type, so EndpointCall's Int and Text can read those keys without throwing.
 */
#include "server/EndpointTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "server/AccountEndpoints.h"
#include "server/EnvelopeEndpoints.h"
#include "server/WithdrawalEndpoints.h"

namespace server {

namespace {

using Key = EndpointTable::Key;
using Type = Key::Type;

// Puts the endpoint's own keys after the shared ones. The order decides which problem a client
// hears of first: a body lacking both "app_id" and "goods_id" is told about "app_id".
std::vector<Key> Common(bool withToken, std::vector<Key> own = {}) {
    std::vector<Key> keys = {{"app_id", Type::Int},        {"version", Type::Int},
                             {"version_name", Type::Text}, {"device_id", Type::Text},
                             {"model", Type::Text},        {"smid", Type::Text}};
    if (withToken)
        keys.push_back({"token", Type::Text});
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

std::vector<EndpointTable::Endpoint> Build() {
    const Key goods{"goods_id", Type::Int};
    const Key adValue{"ad_value", Type::Int, {}, true};
    // The two login paths and "/app/start" set needsMember to false. "/visitor/bindWeChat" spells
    // out its list because "re_register" stands before "token" there, an order Common cannot give,
    // and its "code" alone must not be empty.
    return {
        {"/account/loginWechat", Common(false, {{"is_visitor", Type::Int}, {"code", Type::Text}}),
         false, AccountEndpoints::Login, true},
        {"/visitor/bindWeChat",
         {{"app_id", Type::Int},
          {"version", Type::Int},
          {"version_name", Type::Text},
          {"device_id", Type::Text},
          {"model", Type::Text},
          {"smid", Type::Text},
          {"re_register", Type::Int},
          {"token", Type::Text},
          {"code", Type::Text, {}, false, true}},
         false,
         AccountEndpoints::BindWeChat,
         true},
        {"/app/start", Common(true), false, AccountEndpoints::AppStart},
        {"/envelopes/info", Common(true), true, EnvelopeEndpoints::CashInfo},
        {"/envelopes/update", Common(true), true, EnvelopeEndpoints::CashOpen},
        {"/envelopes/reward", Common(true), true, EnvelopeEndpoints::CashClaim},
        {"/coin/reward",
         Common(true, {{"event_id", Type::Text, {"pass_bag", "luck_bag", "online_bag"}},
                       adValue,
                       {"ad_type", Type::Int}}),
         true, EnvelopeEndpoints::CoinReward},
        {"/incentive/reward",
         Common(true, {{"category", Type::Text, {"ingot"}}, adValue, {"id", Type::Int}}), true,
         EnvelopeEndpoints::Incentive},
        {"/game/user/info", Common(true), true, AccountEndpoints::UserInfo},
        {"/user/cornucopia", Common(true), true, EnvelopeEndpoints::Cornucopia},
        {"/user/online", Common(true), true, EnvelopeEndpoints::Online},
        {"/game/goods", Common(true), true, WithdrawalEndpoints::GameGoods},
        {"/game/orders", Common(true), true, WithdrawalEndpoints::GameOrders},
        {"/game/create", Common(true, {goods}), true, WithdrawalEndpoints::GameCreate},
        {"/ingot/goods", Common(true), true, WithdrawalEndpoints::IngotGoods},
        {"/ingot/orders", Common(true), true, WithdrawalEndpoints::IngotOrders},
        {"/ingot/create", Common(true, {goods}), true, WithdrawalEndpoints::IngotCreate},
        {"/withdraw/largeMountShow", Common(true), true, WithdrawalEndpoints::LargeMountShow},
    };
}

// Returns the first thing wrong with one key, or an empty string. A key present with the value
// null is not missing; it fails the type check instead.
std::string KeyProblem(const Key& k, const nlohmann::json& body) {
    const std::string name = std::string("\"") + k.name + "\"";
    auto it = body.find(k.name);
    if (it == body.end())
        return name + " is missing";
    if (k.type == Type::Int) {
        if (!it->is_number_integer())
            return name + " must be a whole number";
        // Unsigned values are compared as unsigned first: 18446744073709551615 read as int64_t
        // would turn into -1 and pass. The 32-bit range lets handlers narrow a checked number to
        // int without loss.
        if (it->is_number_unsigned()
                ? it->get<uint64_t>() > INT32_MAX
                : (it->get<int64_t>() > INT32_MAX || it->get<int64_t>() < INT32_MIN))
            return name + " lies beyond 32 bits";
        if (k.nonNegative && it->get<int64_t>() < 0)
            return name + " must be 0 or more";
        return "";
    }
    if (!it->is_string())
        return name + " must be a text";
    const std::string& text = it->get_ref<const std::string&>();
    if (k.nonEmpty && text.empty())
        return name + " must not be empty";
    // The match is exact, case included. The message lists the choices quoted and parted by
    // commas, as in "pass_bag", "luck_bag", "online_bag".
    if (!k.allowed.empty() &&
        std::find(k.allowed.begin(), k.allowed.end(), text) == k.allowed.end()) {
        std::string list;
        for (const auto& a : k.allowed)
            list += (list.empty() ? "\"" : ", \"") + a + "\"";
        return name + " must be one of " + list;
    }
    return "";
}

}  // namespace

const std::vector<EndpointTable::Endpoint>& EndpointTable::All() {
    static const std::vector<Endpoint> endpoints = Build();
    return endpoints;
}

// Compares the whole path, so a trailing slash or a query string finds nothing.
const EndpointTable::Endpoint* EndpointTable::Find(const std::string& path) {
    for (const auto& e : All())
        if (e.path == path)
            return &e;
    return nullptr;
}

std::string EndpointTable::Problem(const Endpoint& e, const nlohmann::json& body) {
    // Tested before the keys so that an array or a bare number gets this message instead of a
    // complaint about a missing "app_id". Keys the endpoint does not list are ignored.
    if (!body.is_object())
        return "the body must be a JSON object";
    for (const auto& k : e.keys)
        if (std::string p = KeyProblem(k, body); !p.empty())
            return p;
    return "";
}

}  // namespace server
