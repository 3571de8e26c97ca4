#include "OnlineEarningFramework/Scripts/Post/AppStartPost.h"

#include "cash/WLMSManager.h"
#include "engine/Prefs.h"

using engine::Prefs;

void AppStartPost::PostCallback(const Record& record) {
    PostRequset::CommonPostCallback(record.common, record.message);
    if (!record.data || !record.data->extend)
        return;
    const auto& extend = *record.data->extend;
    Prefs::SetInt("cash_envelope_level_interval", extend.cash_envelope_level_interval);
    Prefs::SetInt("game_wb_interval", extend.game_wb_interval);
    Prefs::SetInt("other_wb_interval", extend.other_wb_interval);
    if (WLMSManager::instance)
        WLMSManager::instance->setGame();
}
