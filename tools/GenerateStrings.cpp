// Build step: turns the committed properties file into the strings resource.
//   GenerateStrings PROPERTIES OUTPUT_JSON DATA_FOLDER
// Every member of the configuration strings must be given (empty values are allowed); the
// members of the build record go to the build-side file under DATA_FOLDER. Any other key is an
// error, so that a misspelt key fails the build instead of leaving a member empty.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "shell/DynamicStringsKey.h"
#include "shell/PropertyOper.h"
#include "shell/SettingStringsKey.h"
#include "shell/StringKeyManger.h"

using shell::DynamicStringsKey;
using shell::PropertyOper;
using shell::SettingStringsKey;
using shell::StringKeyManger;

namespace {

template <typename Members>
bool IsMember(const Members& members, const std::string& key) {
    return std::any_of(members.begin(), members.end(),
                       [&](const auto& m) { return key == m.first; });
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "GenerateStrings: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return Fail("usage: GenerateStrings PROPERTIES OUTPUT_JSON DATA_FOLDER");
    const std::string properties = argv[1], output = argv[2];
    PropertyOper file;
    if (!file.Load(properties))
        return Fail("cannot read " + properties);

    StringKeyManger& manager = StringKeyManger::Instance();
    manager.dataFolder = argv[3];
    StringKeyManger::ClearStringKeyDic(manager.StringKeyDic);
    StringKeyManger::ClearStringKeyDic(manager.BuildSettingKey);
    for (const auto& [key, value] : file.Entries()) {
        if (key[0] == '#')
            continue;
        if (IsMember(DynamicStringsKey::Members(), key))
            StringKeyManger::AddStringKeyDic(key, value, manager.StringKeyDic);
        else if (IsMember(SettingStringsKey::Members(), key))
            StringKeyManger::AddStringKeyDic(key, value, manager.BuildSettingKey);
        else
            return Fail(properties + ": unknown key \"" + key + "\"");
    }
    for (const auto& [name, field] : DynamicStringsKey::Members())
        if (!manager.StringKeyDic.count(name))
            return Fail(properties + ": missing key \"" + name + "\"");

    auto given = [&](const char* key) { return !manager.StringKeyDic[key].empty(); };
    manager.isHaveAdjustEvent = given("ADJUST_APP_TOKEN");
    manager.isHaveUmeng = given("UMENG_APPKEY");
    manager.isHaveVantroSDK = given("VANTRO_SDK_APPID");

    if (!manager.SerializeDictionaryToJsonString(manager.StringKeyDic, output) ||
        !manager.SerializeDictionaryToJsonString(manager.BuildSettingKey, manager.BuildJsonPath()))
        return Fail("cannot write the strings files");

    // Read the written resource back through the game's own decoder.
    std::ifstream in(output, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto object = StringKeyManger::Decode(text.str(), output, output);
    if (!object)
        return Fail(output + " does not read back");
    for (const auto& [key, value] : manager.StringKeyDic)
        if (!object->contains(key) || (*object)[key] != value)
            return Fail(output + " does not read back member \"" + key + "\"");
    std::printf("GenerateStrings: %s (Adjust %s, Umeng %s, Vantro SDK %s)\n", output.c_str(),
                manager.isHaveAdjustEvent ? "on" : "off", manager.isHaveUmeng ? "on" : "off",
                manager.isHaveVantroSDK ? "on" : "off");
    return 0;
}
