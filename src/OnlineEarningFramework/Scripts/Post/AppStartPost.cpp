#include "OnlineEarningFramework/Scripts/Post/AppStartPost.h"

#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

using engine::Prefs;

namespace earning {

namespace {

// An interval the reply lacks (read as 0) or gives as 0 or less keeps the stored one: an
// interval of 0 would make its user ask or offer every frame.
void StoreInterval(const char* key, int seconds) {
    if (seconds > 0)
        Prefs::SetInt(key, seconds);
    else
        engine::Log::Warn(std::string("/app/start: \"") + key + "\" is " + std::to_string(seconds) +
                          "; the stored value is kept");
}

}  // namespace

void AppStartPost::PostCallback(const Record& record) {
    PostRequset::CommonPostCallback(record.common, record.message);
    if (!record.data || !record.data->extend)
        return;
    const auto& extend = *record.data->extend;
    StoreInterval("cash_envelope_level_interval", extend.cash_envelope_level_interval);
    StoreInterval("game_wb_interval", extend.game_wb_interval);
    StoreInterval("other_wb_interval", extend.other_wb_interval);
    PostServices::Get().marqueeIntervalsStored();
}

}  // namespace earning
