/*
 * Turns Umeng calls into analytics records: the configuration start is written under "call", while
 * events carry their name and label under "event" and "label".
 */
#include "Vantro/Scripts/RecordingUmeng.h"

#include "Vantro/Scripts/AnalyticsRecord.h"

namespace vantro {

void RecordingUmeng::InitOnlineConfig() {
    AnalyticsRecord::Write({{"service", "Umeng"}, {"call", "uMenginitOnlineConfig"}});
}

void RecordingUmeng::Event(const std::string& name, const std::string& label) {
    AnalyticsRecord::Write({{"service", "Umeng"}, {"event", name}, {"label", label}});
}

}  // namespace vantro
