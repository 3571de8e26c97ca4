#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

// Observable happenings of a run (sounds, animation triggers, popups, debug lines, SDK calls,
// requests …) as JSON records, kept only while recording is on (the scripted driver turns it
// on and reads them out with its `events` command).
class EventLog {
  public:
    static void SetRecording(bool on);
    static bool Recording();
    // Appends a record when recording; does nothing otherwise.
    static void Record(nlohmann::ordered_json record);
    // The records since the last Take, oldest first; clears them.
    static std::vector<nlohmann::ordered_json> Take();
};

}  // namespace engine
