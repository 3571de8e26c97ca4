/*
 * Feeds random text to ReplyReader::Map for seventeen record types and accepts two outcomes: a
 * record that RecordWriter can write out again, or an Unreadable exception with a message. Three
 * generators supply the input: raw bytes, small edits of a valid reply, and random JSON built from
 * known keys. They all draw from the shared engine Random, which the test seeds first so that a
 * run can be repeated, and they rely on the upper bound of Random::Range being exclusive. A second
 * test pins the limit on nesting depth.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/AppStartData.h"
#include "OnlineEarningFramework/Scripts/Post/CoinRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdateData.h"
#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/IncentiveRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/IngotCreateData.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/RecordWriter.h"
#include "OnlineEarningFramework/Scripts/Post/ReplyReader.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "OnlineEarningFramework/Scripts/Post/UserOnlineData.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatData.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowData.h"
#include "engine/Random.h"

using earning::AppStartData;
using earning::CoinRewardData;
using earning::EnvelopesInfoData;
using earning::EnvelopesRewardData;
using earning::EnvelopesUpdateData;
using earning::GameCreateData;
using earning::GameGoodsData;
using earning::GameOrdersData;
using earning::GameUserInfoData;
using earning::IncentiveRewardData;
using earning::IngotCreateData;
using earning::IngotGoodsData;
using earning::RecordWriter;
using earning::ReplyReader;
using earning::UserCornucopiaData;
using earning::UserOnlineData;
using earning::VisitorBindWeChatData;
using earning::WechatLoginData;
using earning::WithdrawLargeMountShowData;
using engine::Random;

namespace {

// Keys the records know, so that random objects often hit real fields.
const char* const kKeys[] = {
    "code",        "time",          "message",   "aduit",  "common",  "data",       "af_switch",
    "anas",        "list",          "items",     "id",     "coin",    "cash",       "progress",
    "total",       "progress_rate", "remarks",   "wallet", "extend",  "start_data", "token",
    "is_register", "game",          "draw_desc", "class",  "nickname"};

// Recurses through arrays and objects until depth 4, where the range shrinks from 0..8 to 0..6 and
// leaves just the scalar cases. A tree started at depth 0 therefore nests at most four containers.
nlohmann::json RandomValue(int depth) {
    switch (Random::Range(0, depth > 3 ? 7 : 9)) {
        case 0:
            return nullptr;
        case 1:
            return Random::Range(0, 2) == 1;
        case 2:
            return Random::Range(-1000, 1000);
        case 3:
            // Yields 0, 2147483648, 4294967296 or 6442450944. All but the zero are too large for a
            // signed 32-bit integer, so they reach the range check on integer fields.
            return static_cast<int64_t>(Random::Range(0, 4)) << 31;
        case 4:
            return Random::Value() * 100.0;
        case 5:
            return std::string(static_cast<size_t>(Random::Range(0, 5)), 'x');
        case 6:
            return "值";
        case 7: {
            auto a = nlohmann::json::array();
            for (int i = Random::Range(0, 4); i > 0; --i)
                a.push_back(RandomValue(depth + 1));
            return a;
        }
        default: {
            auto o = nlohmann::json::object();
            // Draws up to five members, but a key drawn twice overwrites its earlier value, so the
            // object can end up smaller.
            for (int i = Random::Range(0, 6); i > 0; --i)
                o[kKeys[Random::Range(0, std::size(kKeys))]] = RandomValue(depth + 1);
            return o;
        }
    }
}

std::string RandomBytes() {
    // Lengths run from 0 to 63, so an empty reply can come up too, and the bytes may form
    // sequences that are not valid UTF-8.
    std::string s(static_cast<size_t>(Random::Range(0, 64)), '\0');
    for (auto& c : s)
        c = static_cast<char>(Random::Range(0, 256));
    return s;
}

std::string Mutate(std::string s) {
    // Makes one to three edits and stops early once the text is empty, since there would be no
    // position left to pick.
    for (int i = Random::Range(1, 4); i > 0 && !s.empty(); --i) {
        size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(s.size())));
        switch (Random::Range(0, 3)) {
            case 0:
                s[at] = static_cast<char>(Random::Range(0, 256));
                break;
            case 1:
                s.erase(at, 1);
                break;
            default:
                // The literal holds eight characters, so indexes 0 to 7 never reach its
                // terminating zero.
                s.insert(at, 1, "{}[],:\"0"[Random::Range(0, 8)]);
                break;
        }
    }
    return s;
}

// Maps the text onto the record; only a clear refusal may come out.
template <class Record>
void MapOne(const std::string& text, int& read, int& refused) {
    // Only Unreadable is caught. Any other exception, including one from dump() on text that is
    // not valid UTF-8, leaves the function and fails the test.
    try {
        Record r = ReplyReader::Map<Record>(text);
        RecordWriter::Write(r).dump();
        ++read;
    } catch (const ReplyReader::Unreadable& e) {
        EXPECT_NE(std::string(e.what()), "");
        ++refused;
    }
}

// The comma fold runs MapOne for each record type in turn on the same text, so one input adds one
// outcome per type to the shared counters.
template <class... Records>
void MapAll(const std::string& text, int& read, int& refused) {
    (MapOne<Records>(text, read, refused), ...);
}

TEST(ReplyFuzzTest, ArbitraryInputIsReadOrRefusedNeverACrash) {
    Random::Seed(20261222);
    const std::string valid =
        R"({"code":0,"common":{"af_switch":1,"anas":[]},"data":{"coin":1,"list":[{"id":1,)"
        R"("remarks":["a"],"progress_rate":{"total":2}}],"wallet":{"progress":0.5}}})";
    int read = 0;
    int refused = 0;
    // Each generator supplies 500 of the 1500 texts; with seventeen record types that makes 25500
    // outcomes, split between the two counters.
    for (int i = 0; i < 1500; ++i) {
        std::string text;
        switch (i % 3) {
            case 0:
                text = RandomBytes();
                break;
            case 1:
                text = Mutate(valid);
                break;
            default:
                text = RandomValue(0).dump();
                break;
        }
        MapAll<AppStartData, CoinRewardData, EnvelopesInfoData, EnvelopesRewardData,
               EnvelopesUpdateData, GameCreateData, GameGoodsData, GameOrdersData, GameUserInfoData,
               IncentiveRewardData, IngotCreateData, IngotGoodsData, UserCornucopiaData,
               UserOnlineData, VisitorBindWeChatData, WechatLoginData, WithdrawLargeMountShowData>(
            text, read, refused);
    }
    // The corpus must exercise both outcomes.
    EXPECT_GT(read, 1000);
    EXPECT_GT(refused, 1000);
}

// The two objects around the brackets add two levels: nested(60) is 62 deep and stays within the
// limit of 64, while nested(20000) has to be refused by the depth check and not by running out of
// stack.
TEST(ReplyFuzzTest, DeeplyNestedInputIsRefusedBeforeItIsWalked) {
    auto nested = [](int depth) {
        return "{\"common\":{\"anas\":" + std::string(depth, '[') + std::string(depth, ']') + "}}";
    };
    EXPECT_TRUE(ReplyReader::Map<GameGoodsData>(nested(60)).common->anas.is_array());
    try {
        ReplyReader::Map<GameGoodsData>(nested(20000));
        ADD_FAILURE() << "read without complaint";
    } catch (const ReplyReader::Unreadable& e) {
        EXPECT_STREQ(e.what(), "reply nested deeper than 64 levels");
    }
    // Brackets inside texts do not count.
    std::string text = "{\"message\":\"" + std::string(200, '[') + "\\\"\"}";
    // The 200 brackets would exceed the limit if counted, and the escaped quote behind them must
    // not end the text early for the depth check.
    EXPECT_EQ(ReplyReader::Map<GameGoodsData>(text).message, std::string(200, '[') + "\"");
}

}  // namespace
