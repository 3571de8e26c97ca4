/*
 * Records each requested address, then passes it to this thread's opener and reports whether that
 * worked.
 */
#include "engine/Browser.h"

#include "engine/EventLog.h"
#include "engine/Log.h"

namespace engine {

namespace {
thread_local Browser::Opener opener;
}

bool Browser::Open(const std::string& url) {
    // Comes before the opener check, so headless runs record it too.
    EventLog::Record({{"openURL", url}});
    if (!opener) {
        Log::Debug("no browser to open " + url);
        return false;
    }
    if (opener(url))
        return true;
    Log::Warn("the browser could not open " + url);
    return false;
}

void Browser::SetOpener(Opener o) {
    opener = std::move(o);
}

}  // namespace engine
