/*
 * Pins how ReplyReader::Map turns JSON text into typed records and how RecordWriter::Write turns a
 * record back into JSON. The tests map literal replies and check the resulting fields, or the text
 * of the Unreadable exception. Together they separate members that are absent, null, empty or of
 * the wrong type, which the reader treats differently.
 */
#include "OnlineEarningFramework/Scripts/Post/ReplyReader.h"

#include <gtest/gtest.h>

#include <string>

#include "OnlineEarningFramework/Scripts/Post/AppStartData.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdateData.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/RecordWriter.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"

using earning::AppStartData;
using earning::EnvelopesUpdateData;
using earning::GameGoodsData;
using earning::GameOrdersData;
using earning::IngotGoodsData;
using earning::RecordWriter;
using earning::ReplyReader;
using earning::UserCornucopiaData;
using earning::WechatLoginData;

namespace {

// The keys "extra", "more" and "unknown" stand at three levels (the reply, common and a list
// item), so skipping is tried at each. "total" is written as the integer 30 although its field is
// a double.
const char* kGoods = R"({"code":0,"time":1700000000,"message":"ok","aduit":0,"extra":[1,2],
  "common":{"af_switch":1,"anas":[{"event":"server_add_coin","values":{"n":1}}],"more":true},
  "data":{"coin":5000,"list":[{"id":7,"category":1,"coin":3000,"alarm":0,"min_level":2,
  "is_brew":0,"rd_id":3,"enable":1,"remain_times":2,"timeout":0,"tips":"提示","unknown":{},
  "remarks":["a","b"],"progress_rate":{"level_status":1,"total":30},
  "draw_desc":{"show":1,"title":"T","desc":"D"}}]}})";

TEST(ReplyReaderTest, MapsEveryKeySkipsExtrasAndAcceptsIntegersForDoubles) {
    auto r = ReplyReader::Map<GameGoodsData>(kGoods);
    EXPECT_EQ(r.time, 1700000000);
    EXPECT_EQ(r.message, "ok");
    ASSERT_TRUE(r.common);
    EXPECT_EQ(r.common->af_switch, 1);
    // The content of anas is kept as raw JSON and not mapped to a record, so its elements are
    // reached by index and key.
    EXPECT_EQ(r.common->anas[0]["event"], "server_add_coin");
    ASSERT_TRUE(r.data && r.data->list);
    ASSERT_EQ(r.data->list->size(), 1u);
    const auto& item = (*r.data->list)[0];
    EXPECT_EQ(item.id, 7);
    EXPECT_EQ(item.tips, "提示");
    EXPECT_EQ(*item.remarks, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(item.progress_rate);
    EXPECT_DOUBLE_EQ(item.progress_rate->total, 30.0);
    EXPECT_EQ(item.draw_desc->title, "T");
}

// A missing number becomes 0, a missing text becomes empty and a missing record stays unset. This
// also holds inside a record that is present, as data.enable shows.
TEST(ReplyReaderTest, MissingKeysLeaveZeroValues) {
    auto r = ReplyReader::Map<UserCornucopiaData>(R"({"code":3,"data":{"wallet":{"progress":1}}})");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.message, "");
    EXPECT_FALSE(r.common);
    ASSERT_TRUE(r.data && r.data->wallet);
    EXPECT_EQ(r.data->enable, 0);
    EXPECT_DOUBLE_EQ(r.data->wallet->progress, 1.0);
    EXPECT_EQ(r.data->wallet->btn_text, "");

    auto bare = ReplyReader::Map<UserCornucopiaData>(R"({"code":0,"message":"m"})");
    EXPECT_FALSE(bare.data);
    EXPECT_FALSE(bare.common);
}

// Lists are optional so that a caller can tell "[]" from a missing key: the first has a value of
// size 0, the second has no value.
TEST(ReplyReaderTest, AnEmptyListIsAnEmptyListAndAnAbsentOneIsUnset) {
    auto empty = ReplyReader::Map<IngotGoodsData>(R"({"data":{"list":[]}})");
    ASSERT_TRUE(empty.data->list.has_value());
    EXPECT_TRUE(empty.data->list->empty());
    auto absent = ReplyReader::Map<IngotGoodsData>(R"({"data":{}})");
    EXPECT_FALSE(absent.data->list.has_value());
}

// Whether null is accepted depends on the field's type: a text turns empty and a record stays
// unset, but a null integer such as "code" is refused, as the table of unreadable replies shows.
// The null order_id does not keep cash after it from being read.
TEST(ReplyReaderTest, NullLeavesTextsListsAndRecordsUnset) {
    auto r = ReplyReader::Map<GameOrdersData>(
        R"({"message":null,"common":null,"data":{"items":[{"order_id":null,"cash":5}]}})");
    EXPECT_EQ(r.message, "");
    EXPECT_FALSE(r.common);
    EXPECT_EQ((*r.data->items)[0].order_id, "");
    EXPECT_EQ((*r.data->items)[0].cash, 5);
}

TEST(ReplyReaderTest, TextStaysTextAndBooleansAreBooleans) {
    // The quoted 0.35 must arrive as the same characters, not as a number that is formatted again.
    auto e = ReplyReader::Map<EnvelopesUpdateData>(R"({"data":{"current_progress":"0.35"}})");
    EXPECT_EQ(e.data->current_progress, "0.35");
    auto l = ReplyReader::Map<WechatLoginData>(
        R"({"data":{"token":"t","is_register":true,"start_data":{"extend":{"key":"k"},
        "bottom_nav":["x"]}}})");
    EXPECT_TRUE(l.data->is_register);
    EXPECT_EQ(l.data->start_data->extend->key, "k");
}

// Each reply that cannot be read names why, and where.
TEST(ReplyReaderTest, UnreadableRepliesNameTheOffendingMember) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A path joins member names with dots and puts zero-based list positions in brackets, as in
    // data.list[0].remarks[0]; faults of the reply as a whole have no member path. 4294967296 is 2
    // to the power of 32, and -2147483649 is one below the smallest 32-bit integer.
    const Case cases[] = {
        {"", "empty reply"},
        {"not json", "reply is not JSON"},
        {"[1,2]", "reply: expected an object, got array"},
        {R"({"code":"0"})", "code: expected an integer, got string"},
        {R"({"code":null})", "code: expected an integer, got null"},
        {R"({"code":1.5})", "code: expected an integer, got number"},
        {R"({"code":4294967296})", "code: 4294967296 is beyond a 32-bit integer"},
        {R"({"code":-2147483649})", "code: -2147483649 is beyond a 32-bit integer"},
        {R"({"data":[]})", "data: expected an object, got array"},
        {R"({"data":{"list":{}}})", "data.list: expected a list, got object"},
        {R"({"data":{"list":[{"remarks":[1]}]}})",
         "data.list[0].remarks[0]: expected a text, got number"},
        {R"({"data":{"list":[{"progress_rate":{"total":"3"}}]}})",
         "data.list[0].progress_rate.total: expected a number, got string"},
        {R"({"data":{"list":[{"progress_rate":{"total":null}}]}})",
         "data.list[0].progress_rate.total: expected a number, got null"},
        {R"({"common":{"af_switch":true}})", "common.af_switch: expected an integer, got boolean"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReplyReader::Map<GameGoodsData>(c.text);
            // Reached only when Map returns, so a reply accepted by mistake fails its case instead
            // of passing unnoticed.
            ADD_FAILURE() << "read without complaint";
        } catch (const ReplyReader::Unreadable& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The counterpart of the common.af_switch case in the table: neither type is converted to the
// other.
TEST(ReplyReaderTest, ABooleanFieldRefusesAnInteger) {
    EXPECT_THROW(ReplyReader::Map<WechatLoginData>(R"({"data":{"is_register":1}})"),
                 ReplyReader::Unreadable);
}

// The input puts data before code and yw before xw, and the output has both pairs the other way
// round. A plain nlohmann::json sorts its keys, so Write has to return a type that keeps insertion
// order. Members absent from the input are still written: numbers as 0, texts as "" and unset
// optionals as null.
TEST(ReplyReaderTest, TheWriterGivesBackWhatWasReadInDeclarationOrder) {
    auto r = ReplyReader::Map<AppStartData>(
        R"({"data":{"extend":{"other_wb_interval":10,"game_wb_interval":20,
        "cash_envelope_level_interval":2},"game":{"yw":2,"xw":1}},"code":1})");
    auto j = RecordWriter::Write(r);
    EXPECT_EQ(j.dump(),
              R"({"code":1,"time":0,"message":"","aduit":0,"common":null,"data":{)"
              R"("newer_reward":0,"bottom_nav":null,"aduit":0,"default_nav":"",)"
              R"("game":{"xw":1,"yw":2},"n_config":null,"w_t":"","n_d_d":0,"newer_tip":"",)"
              R"("c_desc":"","newer_tip_login":0,"newer_auto_withdraw":0,"tips":"",)"
              R"("extend":{"cash_envelope_level_interval":2,"game_wb_interval":20,)"
              R"("other_wb_interval":10}}})");
}

}  // namespace
