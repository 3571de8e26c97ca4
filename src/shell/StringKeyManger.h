#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "shell/DynamicStringsKey.h"

namespace shell {

// Reader of the strings resource and writer of the strings files for the build tools. A strings
// file holds one JSON string literal whose text is a JSON object of text members.
class StringKeyManger {
  public:
    using StringMap = nlohmann::ordered_map<std::string, std::string>;

    static constexpr const char* ENVIRONMEN = "Android";
    static constexpr const char* kResource = "VanTroJSON/StringKey_Android";
    static constexpr const char* kMissingFile = "---------不存在此json文件请先生成json文件";

    // The one manager of the run, made on first use.
    static StringKeyManger& Instance();

    StringMap StringKeyDic;
    StringMap BuildSettingKey;
    // The app data folder the two paths are under; empty: the running app's data dir.
    std::string dataFolder;
    bool isHaveAdjustEvent = false;
    bool isHaveUmeng = false;
    bool isHaveVantroSDK = false;
    // Set when a strings file was rewritten: the cached record is stale.
    bool isUndateStringKey = false;

    // dataFolder + "/Resources/VanTroJSON/StringKey_Android.json".
    std::string JsonPath() const;
    // dataFolder + "/VanTroSDK/BuildString/BuildStringKey_Android.json".
    std::string BuildJsonPath() const;

    // Reads and decodes the strings resource; clears isUndateStringKey. Nothing when the
    // resource is missing, is not a JSON string literal, or its text is not a JSON object.
    std::optional<DynamicStringsKey> StringsKey();
    // Writes the map as a strings file at jsonPath (nothing for an empty map), creating the
    // folders of the build tools under the data folder, and sets isUndateStringKey. Returns
    // false (logged) when the file cannot be written; an old file then stays as it was.
    bool SerializeDictionaryToJsonString(const StringMap& dic, const std::string& jsonPath);
    static void AddStringKeyDic(const std::string& key, const std::string& value, StringMap& dic);
    static void ClearStringKeyDic(StringMap& dic);

    // The object inside a strings file's text; nothing (logged, naming `where`) when the text is
    // not a JSON string literal holding a JSON object. `missingPath` is the path named when the
    // literal is absent or empty.
    static std::optional<nlohmann::json> Decode(const std::string& text, const std::string& where,
                                                const std::string& missingPath);
    // Copies the text members of `object` into the record; a member of another type is logged
    // and left empty.
    template <typename Record, typename Members>
    static void Fill(Record& record, const nlohmann::json& object, const Members& members,
                     const std::string& where) {
        for (const auto& [name, field] : members) {
            auto it = object.find(name);
            if (it == object.end())
                continue;
            if (it->is_string())
                record.*field = it->template get<std::string>();
            else
                engine::Log::Error(where + ": member \"" + name + "\" is not text");
        }
    }

  private:
    std::string DataFolder() const;
};

}  // namespace shell
