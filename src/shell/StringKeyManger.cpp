/*
 * Reads and writes strings files, whose JSON object is wrapped as text inside one JSON string
 * literal. StringsKey takes the resource through Decode and Fill into a record;
 * SerializeDictionaryToJsonString goes the other way, from a map through a temporary file to the
 * given path. The two are linked by isUndateStringKey, which a completed write sets and the next
 * read clears.
 */
#include "shell/StringKeyManger.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/App.h"
#include "engine/Resources.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// Keys, secrets and tokens are written to the file but never to the log.
bool Secret(const std::string& key) {
    // Matches anywhere in the name and ignores case, so "AppToken" is masked and so is "monkey".
    // The unsigned char cast keeps tolower defined for bytes above 127.
    std::string lower;
    for (char c : key)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("key") != std::string::npos || lower.find("secret") != std::string::npos ||
           lower.find("token") != std::string::npos;
}

}  // namespace

StringKeyManger& StringKeyManger::Instance() {
    // One manager per thread: maps and flags set on one thread are not seen on another.
    thread_local StringKeyManger manager;
    return manager;
}

std::string StringKeyManger::DataFolder() const {
    if (!dataFolder.empty())
        return dataFolder;
    engine::App* app = engine::App::Current();
    return app ? app->Options().dataDir : std::string();
}

std::string StringKeyManger::JsonPath() const {
    return DataFolder() + "/Resources/VanTroJSON/StringKey_Android.json";
}

std::string StringKeyManger::BuildJsonPath() const {
    return DataFolder() + "/VanTroSDK/BuildString/BuildStringKey_Android.json";
}

std::optional<nlohmann::json> StringKeyManger::Decode(const std::string& text,
                                                      const std::string& where,
                                                      const std::string& missingPath) {
    nlohmann::json outer = nlohmann::json::parse(text, nullptr, false);
    if (outer.is_discarded()) {
        engine::Log::Error(where + ": not valid JSON");
        return std::nullopt;
    }
    // Only a string literal counts: an object written directly is taken as no file at all.
    if (!outer.is_string() || outer.get<std::string>().empty()) {
        engine::Log::Warn(missingPath + kMissingFile);
        return std::nullopt;
    }
    nlohmann::json inner = nlohmann::json::parse(outer.get<std::string>(), nullptr, false);
    // A failed parse gives a discarded value, which is not an object either, so this one test
    // covers broken text and other JSON types.
    if (!inner.is_object()) {
        engine::Log::Error(where + ": the text of its string literal is not a JSON object");
        return std::nullopt;
    }
    return inner;
}

std::optional<DynamicStringsKey> StringKeyManger::StringsKey() {
    // Cleared before the read, so it stays cleared when the read fails.
    isUndateStringKey = false;
    auto text = engine::Resources::ReadText(kResource);
    if (!text) {
        engine::Log::Warn(JsonPath() + kMissingFile);
        return std::nullopt;
    }
    auto object = Decode(*text, kResource, JsonPath());
    if (!object)
        return std::nullopt;
    DynamicStringsKey record;
    Fill(record, *object, DynamicStringsKey::Members(), kResource);
    return record;
}

bool StringKeyManger::SerializeDictionaryToJsonString(const StringMap& dic,
                                                      const std::string& jsonPath) {
    // An empty map counts as success but leaves the file and the flag alone.
    if (dic.empty())
        return true;
    const fs::path root = DataFolder();
    // Not tested after the folder calls: a target folder that could not be made shows up when the
    // temporary cannot be written.
    std::error_code ec;
    if (!root.empty())  // without a data folder there is no tools tree to lay out
        for (const char* folder : {"VanTroSDK/BuildString", "Resources", "Resources/VanTroJSON"})
            fs::create_directories(root / folder, ec);
    if (fs::path(jsonPath).has_parent_path())
        fs::create_directories(fs::path(jsonPath).parent_path(), ec);

    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dic) {
        object[key] = value;
        shown[key] = Secret(key) && !value.empty() ? std::string("***") : value;
    }
    engine::Log::Debug("VanTroSDK写入参数:   " + shown.dump());

    // A temporary of this process: two builds may regenerate the same file at once.
    const std::string temp = jsonPath + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The inner dump gives {"a":"b"}; wrapping that as a JSON string and dumping again gives
        // "{\"a\":\"b\"}", the form Decode unwraps.
        out << nlohmann::json(object.dump()).dump();
        // Flushed first so that a failed write of buffered bytes shows in the stream state; the
        // end of the block then closes the file before the rename.
        out.flush();
        if (!out) {
            engine::Log::Error("strings: cannot write " + jsonPath);
            std::remove(temp.c_str());
            return false;
        }
    }
    // The target is touched only here, once the new text is complete, so a failed write leaves the
    // old file.
    fs::rename(temp, jsonPath, ec);
    if (ec) {
        engine::Log::Error("strings: cannot replace " + jsonPath + ": " + ec.message());
        std::remove(temp.c_str());
        return false;
    }
    isUndateStringKey = true;
    return true;
}

void StringKeyManger::AddStringKeyDic(const std::string& key, const std::string& value,
                                      StringMap& dic) {
    dic[key] = value;
}

void StringKeyManger::ClearStringKeyDic(StringMap& dic) {
    dic.clear();
}

}  // namespace shell
