/*
 * Turns GameAnalytics calls into analytics records. The build version is stored as the value of
 * "initialize", and the secret key is reduced to whether it was non-empty, so the record shows a
 * missing key without revealing one.
 */
#include "Vantro/Scripts/RecordingGameAnalytics.h"

#include "Vantro/Scripts/AnalyticsRecord.h"

namespace vantro {

void RecordingGameAnalytics::Initialize(const std::string& buildVersion, const std::string& gameKey,
                                        const std::string& secretKey) {
    AnalyticsRecord::Write({{"service", "GameAnalytics"},
                            {"initialize", buildVersion},
                            {"gameKey", gameKey},
                            {"secretKeySet", !secretKey.empty()}});
}

void RecordingGameAnalytics::NewDesignEvent(const std::string& eventName) {
    AnalyticsRecord::Write({{"service", "GameAnalytics"}, {"design", eventName}});
}

}  // namespace vantro
