/*
 * Collects JSON records in a per-thread list that grows only while recording is on; switching it
 * off drops whatever Take has not yet moved out.
 */
#include "engine/EventLog.h"

namespace engine {

namespace {
thread_local bool recording = false;
thread_local std::vector<nlohmann::ordered_json> records;
}  // namespace

void EventLog::SetRecording(bool on) {
    recording = on;
    if (!on)
        records.clear();
}
bool EventLog::Recording() {
    return recording;
}
void EventLog::Record(nlohmann::ordered_json record) {
    if (recording)
        records.push_back(std::move(record));
}
std::vector<nlohmann::ordered_json> EventLog::Take() {
    return std::exchange(records, {});
}

}  // namespace engine
