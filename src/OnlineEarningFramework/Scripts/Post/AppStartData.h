/*
 * Defines the record for the start settings, whose three intervals AppStartPost stores.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"
#include "OnlineEarningFramework/Scripts/Post/StartSettings.h"

namespace earning {

namespace AppStartRecord {
struct AppStartExtend {
    // Zero stands for "not given": AppStartPost stores only values above 0, so a field left at its
    // default keeps the stored interval.
    int cash_envelope_level_interval = 0;
    int game_wb_interval = 0;
    int other_wb_interval = 0;

    template <class V>
    void Fields(V& v) {
        v("cash_envelope_level_interval", cash_envelope_level_interval);
        v("game_wb_interval", game_wb_interval);
        v("other_wb_interval", other_wb_interval);
    }
};
using Data = StartSettings<AppStartExtend>;
}  // namespace AppStartRecord

// Reply of "/app/start": the server-controlled settings; only "extend" is read.
struct AppStartData : ReplyEnvelope<AppStartRecord::Data> {};

}  // namespace earning
