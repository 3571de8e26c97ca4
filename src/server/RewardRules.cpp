#include "server/RewardRules.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "OnlineEarningFramework/Scripts/Post/RecordWriter.h"
#include "OnlineEarningFramework/Scripts/Post/ReplyReader.h"

using earning::RecordWriter;
using earning::ReplyReader;

namespace server {

namespace {

// The first key of `given` that `known` (the rules as written) lacks, as a member path.
std::string UnknownKey(const nlohmann::json& given, const RecordWriter::Json& known,
                       const std::string& path) {
    // Descends only where both sides are objects or both are arrays. Plain values and mismatched
    // kinds end the search with an empty text, since only names are checked here.
    if (given.is_object() && known.is_object()) {
        for (auto& [key, value] : given.items()) {
            std::string at = path.empty() ? key : path + "." + key;
            if (!known.contains(key))
                return at;
            if (std::string inner = UnknownKey(value, known[key], at); !inner.empty())
                return inner;
        }
    } else if (given.is_array() && known.is_array()) {
        // Elements are compared pair by pair, so a key in the second option is reported as in
        // "withdrawals.game_goods[1].cion".
        for (size_t i = 0; i < given.size() && i < known.size(); ++i)
            if (std::string inner =
                    UnknownKey(given[i], known[i], path + "[" + std::to_string(i) + "]");
                !inner.empty())
                return inner;
    }
    return "";
}

// Returns the first problem with its place in the list, or an empty text. Ids must be unique
// within one list; the two lists are checked apart and may share ids.
std::string CheckGoods(const std::vector<RewardRules::Goods>& list, const char* name) {
    if (list.empty())
        return std::string("withdrawals.") + name + " needs at least one option";
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& g = list[i];
        std::string at = std::string("withdrawals.") + name + "[" + std::to_string(i) + "]";
        if (g.id <= 0 || g.coin <= 0 || g.daily_times < 0 || g.min_level < 0)
            return at + ": id and coin must be above 0, daily_times and min_level 0 or more";
        // Looks only at earlier entries, so the later of two equal ids is the one reported.
        for (size_t j = 0; j < i; ++j)
            if (list[j].id == g.id)
                return at + ": id " + std::to_string(g.id) + " is used twice";
    }
    return "";
}

}  // namespace

RewardRules RewardRules::FromText(const std::string& text) {
    RewardRules rules;
    // Caught here to give blank text a message of its own before any parsing.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw std::runtime_error("the file is empty");
    try {
        rules = ReplyReader::Map<RewardRules>(text);
    } catch (const ReplyReader::Unreadable& e) {
        throw std::runtime_error(e.what());
    }
    // The mapped rules are written back to serve as the list of known names, so this has to follow
    // the mapping. A new field needs no second list here.
    if (std::string key = UnknownKey(nlohmann::json::parse(text), RecordWriter::Write(rules), "");
        !key.empty())
        throw std::runtime_error("unknown key \"" + key + "\"");
    // Checked before sorting, so an index in the message matches the order in the file.
    if (std::string problem = rules.Problem(); !problem.empty())
        throw std::runtime_error(problem);
    // Options are offered cheapest first.
    auto byPrice = [](const Goods& a, const Goods& b) { return a.coin < b.coin; };
    // Stable, so options of equal price keep the order they have in the file.
    std::stable_sort(rules.withdrawals.game_goods.begin(), rules.withdrawals.game_goods.end(),
                     byPrice);
    std::stable_sort(rules.withdrawals.ingot_goods.begin(), rules.withdrawals.ingot_goods.end(),
                     byPrice);
    return rules;
}

RewardRules RewardRules::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    try {
        return FromText(text.str());
    } catch (const std::exception& e) {
        // Puts the path in front of whatever FromText reports, so the message names both the file
        // and the problem.
        throw std::runtime_error(path + ": " + e.what());
    }
}

std::string RewardRules::ToText() const {
    return RecordWriter::Write(*this).dump(2);
}

std::string RewardRules::Problem() const {
    const Envelopes& e = envelopes;
    for (const auto* bag : {&e.pass_bag, &e.luck_bag, &e.online_bag})
        if (bag->base <= 0 || bag->max_amount < bag->base || bag->daily_times < 0)
            return "envelopes: each bag needs base above 0, max_amount at least base and "
                   "daily_times 0 or more";
    if (e.first_reward < 0 || e.min_amount <= 0 || e.daily_coin_cap < 0 ||
        e.level_interval_seconds < 0)
        return "envelopes: first_reward, daily_coin_cap and level_interval_seconds must be 0 or "
               "more, min_amount above 0";
    if (!(e.shrink_power >= 0) || !(e.above_top_share > 0 && e.above_top_share <= 1) ||
        !(e.ad_value_reference > 0) || !(e.ad_scale_min > 0) ||
        !(e.ad_scale_max >= e.ad_scale_min) || !(e.ingot_share >= 0))
        return "envelopes: shrink_power and ingot_share must be 0 or more, above_top_share in "
               "(0, 1], ad_value_reference and ad_scale_min above 0, ad_scale_max at least "
               "ad_scale_min";
    if (online.count_down < 0 || online.interval < 0 || online.daily_times < 0)
        return "online: every value must be 0 or more";
    if (cash.goal <= 0 || !(cash.share > 0 && cash.share <= 1) || cash.min_add <= 0 ||
        cash.daily_times < 0 || cash.cooldown_seconds < 0)
        return "cash: goal and min_add must be above 0, share in (0, 1], the others 0 or more";
    if (withdrawals.review_seconds < 0 || withdrawals.repeat_window_seconds < 0)
        return "withdrawals: review_seconds and repeat_window_seconds must be 0 or more";
    if (std::string p = CheckGoods(withdrawals.game_goods, "game_goods"); !p.empty())
        return p;
    if (std::string p = CheckGoods(withdrawals.ingot_goods, "ingot_goods"); !p.empty())
        return p;
    if (anti_fraud.max_rewards_per_minute < 0 || anti_fraud.flag_seconds < 0)
        return "anti_fraud: max_rewards_per_minute and flag_seconds must be 0 or more";
    if (incentive.base_ingot < 0 || incentive.daily_times < 0)
        return "incentive: every value must be 0 or more";
    if (marquee.items < 0 || marquee.cash.empty())
        return "marquee: items must be 0 or more and cash needs at least one amount";
    if (avatars <= 0 || nicknames.empty())
        return "avatars must be above 0 and nicknames needs at least one name";
    return "";
}

}  // namespace server
