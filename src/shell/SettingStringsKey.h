#pragma once
#include <string>
#include <utility>
#include <vector>

namespace shell {

// The build-settings record of the build tools, kept in the build-side strings file
// (StringKeyManger::BuildJsonPath), encoded like the strings resource.
struct SettingStringsKey {
    std::string productName;
    std::string bundleVersion;
    std::string BundleID;
    std::string DeveloperTeamID;

    // Reads the file; an empty record (logged) when it is missing or unreadable.
    static SettingStringsKey Read(const std::string& path);

    using Member = std::pair<const char*, std::string SettingStringsKey::*>;
    static const std::vector<Member>& Members();
};

}  // namespace shell
