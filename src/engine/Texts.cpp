/*
 * Looks up interface texts in a JSON table that each thread loads on first use and keeps until the
 * resources folder changes. Get asks Current for the table and Language for the set to use, then
 * tries that set, the default set and finally the key itself. Format builds on Get and fills in
 * the arguments.
 */
#include "engine/Texts.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace engine {

namespace {
struct Table {
    std::string root;  // the resources folder it was read from
    nlohmann::json sets = nlohmann::json::object();
    std::set<std::string> reported;
};
thread_local Table table;
thread_local std::string runLanguage;

// The table of the current resources folder; a missing or malformed file is an empty table.
Table& Current() {
    // The empty-root check keeps the untouched initial table, whose root is also empty, from
    // passing as already loaded.
    if (table.root == Resources::Root() && !table.root.empty())
        return table;
    table = Table{};
    table.root = Resources::Root();
    // A resources folder of levels alone (a fixture, a test) speaks with the shipped texts.
    std::optional<std::string> text = Resources::ReadText(Texts::kResource);
    if (!text) {
        std::ifstream in(std::string(TAPSTACK_RESOURCES_DIR) + "/" + Texts::kResource + ".json",
                         std::ios::binary);
        if (in)
            text = std::string(std::istreambuf_iterator<char>(in), {});
    }
    if (text) {
        // With exceptions off, a syntax error gives a discarded value, which is not an object and
        // so ends in the same error branch as a wrong top-level type.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object())
            table.sets = std::move(json);
        else
            Log::Error(std::string(Texts::kResource) + ": not a JSON object of language sets");
    }
    return table;
}

// The result points into the table's JSON, so it is valid only until the table is reloaded.
const std::string* Lookup(const Table& t, const std::string& language, const std::string& key) {
    auto set = t.sets.find(language);
    if (set == t.sets.end() || !set->is_object())
        return nullptr;
    auto text = set->find(key);
    return text != set->end() && text->is_string() ? text->get_ptr<const std::string*>() : nullptr;
}
}  // namespace

std::string Texts::Language() {
    // The run's choice is not checked against the table: for an unknown language, Get falls back
    // key by key.
    if (!runLanguage.empty())
        return runLanguage;
    const std::string stored = Prefs::GetString(kLanguageKey, kDefaultLanguage);
    return HasLanguage(stored) ? stored : kDefaultLanguage;
}

bool Texts::HasLanguage(const std::string& language) {
    const Table& t = Current();
    auto set = t.sets.find(language);
    return set != t.sets.end() && set->is_object();
}

void Texts::SetRunLanguage(const std::string& language) {
    runLanguage = language;
}

std::string Texts::Get(const std::string& key) {
    Table& t = Current();
    if (const std::string* text = Lookup(t, Language(), key))
        return *text;
    if (const std::string* text = Lookup(t, kDefaultLanguage, key))
        return *text;
    if (t.reported.insert(key).second)
        Log::Error(std::string(kResource) + ": no text for \"" + key + "\"");
    return key;
}

std::string Texts::Format(const std::string& key, std::initializer_list<std::string> args) {
    std::string text = Get(key);
    size_t index = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // The search resumes after the inserted text, so an argument containing its own mark
        // cannot loop forever. "{0}/{1}" with "3" and "10" becomes "3/10".
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

}  // namespace engine
