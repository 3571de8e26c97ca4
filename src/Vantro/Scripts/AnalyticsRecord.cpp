/*
 * Wraps each event under "analytics", appends it as one JSON line to the data dir when an app with
 * a data dir is running, and then hands it to the event log.
 */
#include "Vantro/Scripts/AnalyticsRecord.h"

#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/EventLog.h"

namespace vantro {

void AnalyticsRecord::Write(nlohmann::ordered_json event) {
    nlohmann::ordered_json record{{"analytics", std::move(event)}};
    engine::App* app = engine::App::Current();
    if (app && !app->Options().dataDir.empty()) {
        std::error_code ec;
        // The error code overload keeps a failure from throwing; the event then still reaches the
        // event log.
        std::filesystem::create_directories(app->Options().dataDir, ec);
        std::ofstream out(std::filesystem::path(app->Options().dataDir) / kFile, std::ios::app);
        // Invalid UTF-8 is replaced, since a strict dump would throw. This must come before the
        // record is moved away below.
        out << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
            << '\n';
    }
    engine::EventLog::Record(std::move(record));
}

}  // namespace vantro
