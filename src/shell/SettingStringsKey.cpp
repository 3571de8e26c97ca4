/*
 * Reads the whole strings file, decodes it and fills a record through a table of member pointers.
 */
#include "shell/SettingStringsKey.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "shell/StringKeyManger.h"

namespace shell {

SettingStringsKey SettingStringsKey::Read(const std::string& path) {
    SettingStringsKey record;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warn(path + StringKeyManger::kMissingFile);
        return record;
    }
    std::stringstream text;
    text << in.rdbuf();
    // If decoding yields nothing, the record is returned with its fields still empty.
    if (auto object = StringKeyManger::Decode(text.str(), path, path))
        StringKeyManger::Fill(record, *object, Members(), path);
    return record;
}

// A new field must also be listed here, or Read will not hand it to Fill.
const std::vector<SettingStringsKey::Member>& SettingStringsKey::Members() {
    using S = SettingStringsKey;
    static const std::vector<Member> members = {
        {"productName", &S::productName},
        {"bundleVersion", &S::bundleVersion},
        {"BundleID", &S::BundleID},
        {"DeveloperTeamID", &S::DeveloperTeamID},
    };
    return members;
}

}  // namespace shell
