// Fuzzes what a reward-server reply goes through before any handler of the game sees it: the
// nesting check, the log line with its secrets hidden, the mapping onto every reply record, the
// event record of the mapped record, the steps every reply runs after its handler (the analytics
// events of "anas", "af_switch"), and the handler-failure report with its secrets cut out.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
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
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "OnlineEarningFramework/Scripts/Post/UserOnlineData.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatData.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowData.h"
#include "engine/App.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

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
using earning::PostRequset;
using earning::RecordWriter;
using earning::UserCornucopiaData;
using earning::UserOnlineData;
using earning::VisitorBindWeChatData;
using earning::WechatLoginData;
using earning::WithdrawLargeMountShowData;

namespace {

// The caller's handler: on inputs of odd length it throws a message quoting the record, as a
// handler that trips over a value might; then the common post-callback is skipped.
template <class Record>
void Analyse(const std::string& text, bool handlerThrows) {
    auto handler = [handlerThrows](const Record& record) {
        if (handlerThrows)
            throw std::runtime_error(RecordWriter::Write(record).dump());
    };
    auto common = [](const Record& record) {
        PostRequset::CommonPostCallback(record.common, record.message);
    };
    PostRequset::JsonAnalysis<Record>(text, handler, common, {"/fuzz", 200});
}

template <class... Records>
void AnalyseAll(const std::string& text) {
    const bool handlerThrows = text.size() % 2 == 1;
    (Analyse<Records>(text, handlerThrows), ...);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A headless app with its store in memory, as the game runs; never destroyed, since at exit
    // the thread's own objects go before it would.
    new engine::App();
    engine::Prefs::SetString(PostRequset::kTokenKey, "fuzz-token-1234");
    engine::EventLog::SetRecording(true);
    // Every line is built and handed over as in the game; nothing is printed.
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    AnalyseAll<AppStartData, CoinRewardData, EnvelopesInfoData, EnvelopesRewardData,
               EnvelopesUpdateData, GameCreateData, GameGoodsData, GameOrdersData, GameUserInfoData,
               IncentiveRewardData, IngotCreateData, IngotGoodsData, UserCornucopiaData,
               UserOnlineData, VisitorBindWeChatData, WechatLoginData, WithdrawLargeMountShowData>(
        text);
    engine::EventLog::Take();
    return 0;
}
