/*
 * Turns command-line options into app settings and applies those that act on process-wide state.
 * ReadAppOptions only checks --now; ApplyClockOption parses it again and sets the clock, so the
 * two are separate steps.
 */
#include "app/AppSetup.h"

#include <cstdlib>
#include <memory>
#include <mutex>

#include "app/GameContent.h"
#include "engine/LocalClock.h"
#include "engine/Texts.h"

namespace app {

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tapstack";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tapstack";
    return ".tapstack";
}

AppSetupResult ReadAppOptions(const CommandLine& cl) {
    AppSetupResult r;
    if (!cl.Error().empty()) {
        r.error = cl.Error();
        return r;
    }
    r.options.dataDir = cl.Get("data-dir", DefaultDataDir());
    r.options.resources = cl.Get("resources", "");
    if (auto seed = cl.Get("seed")) {
        try {
            // stoull stops at the first character that is no digit: "12x" gives 12 with used = 2,
            // but the size is 3, so it is refused. Overflow throws as well and ends in the same
            // handler.
            size_t used = 0;
            r.options.seed = std::stoull(*seed, &used);
            if (used != seed->size())
                throw std::invalid_argument("seed");
            r.options.seeded = true;
        } catch (const std::exception&) {
            r.error = "--seed needs a whole number, got \"" + *seed + "\"";
        }
    }
    if (auto now = cl.Get("now"); now && !engine::DateTime::ParseIso(*now))
        r.error = "--now needs YYYY-MM-DDTHH:MM:SS, got \"" + *now + "\"";
    return r;
}

bool ApplyClockOption(const CommandLine& cl) {
    auto now = cl.Get("now");
    if (!now)
        return true;
    auto at = engine::DateTime::ParseIso(*now);
    if (!at)
        return false;
    engine::LocalClock::Set(*at);
    return true;
}

void RegisterGameContent() {
    static std::once_flag once;
    std::call_once(once, RegisterAllContent);
}

std::string ApplyLanguageOption(const CommandLine& cl) {
    auto lang = cl.Get("lang");
    // Cleared before any check, so a language from an earlier call does not outlast a missing or
    // unknown --lang.
    engine::Texts::SetRunLanguage("");
    if (!lang)
        return "";
    if (!engine::Texts::HasLanguage(*lang))
        return "--lang zh|en (not \"" + *lang + "\")";
    engine::Texts::SetRunLanguage(*lang);
    return "";
}

}  // namespace app
