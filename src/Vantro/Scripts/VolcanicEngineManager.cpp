#include "Vantro/Scripts/VolcanicEngineManager.h"

#include <optional>
#include <vector>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "Vantro/Scripts/VolcanoReYunJson_JudgeServerJson.h"
#include "engine/Utf16.h"

namespace vantro {

using Json = nlohmann::ordered_json;

thread_local VolcanicEngineManager* VolcanicEngineManager::instance = nullptr;

namespace {

// Adds one hexadecimal digit to `code`; false for a character that is not one.
bool HexDigit(char c, unsigned& code) {
    int v = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (v < 0)
        return false;
    // Moves the earlier digits up one place: "1f" gives 1, then 1 * 16 + 15 = 31.
    code = code * 16 + static_cast<unsigned>(v);
    return true;
}

// Reads the four hexadecimal digits at `at` as one UTF-16 unit; false when they are not there.
bool HexUnit(const std::string& text, size_t at, char16_t& unit) {
    unsigned code = 0;
    for (size_t k = 0; k < 4; ++k)
        if (at + k >= text.size() || !HexDigit(text[at + k], code))
            return false;
    unit = static_cast<char16_t>(code);
    return true;
}

// The values of an element as an object: an object as it is, a text holding a JSON object
// parsed; anything else gives no values (logged).
Json ValuesMap(const Json& values, const std::string& event) {
    if (values.is_object())
        return values;
    if (values.is_string()) {
        Json parsed = Json::parse(values.get<std::string>(), nullptr, false);
        if (parsed.is_object())
            return parsed;
    }
    // A missing or null value is normal and gives an empty object silently; only a wrong type is
    // logged.
    if (!values.is_null())
        LogTool::Error("server event " + event + ": values are not an object");
    return Json::object();
}

// The object is written as plain JSON text: non-ASCII stays as it is, and only the escapes that
// JSON needs remain, so the text still parses.
void Forward(const VolcanoReYunJson_JudgeServerJson& element) {
    // The values go on as they came, without ValuesMap: text stays text, and missing values are
    // sent as null.
    Json object{{"eventname", element.event}, {"values", element.values}};
    VantroAnalyticsManager::Volcano_Server(object.dump());
}

// The server's list: a list value as it is; else the text of `anas` with its escapes undone,
// from its first "[" to the next "]". Nothing when there is no list.
std::optional<Json> ServerList(const nlohmann::json& anas) {
    if (anas.is_array())
        return Json(anas);
    // dump() puts a text value in quotes and escapes its inner quotes. Undoing the escapes turns
    // "[{\"event\":\"x\"}]" into "[{"event":"x"}]", and cutting from bracket to bracket drops the
    // outer quotes.
    std::string text = VolcanicEngineManager::Unescape(anas.dump());
    size_t open = text.find('[');
    // With no "[" the search is skipped and `close` is npos too, so one test covers both missing
    // brackets.
    size_t close = open == std::string::npos ? open : text.find(']', open);
    if (close == std::string::npos)
        return std::nullopt;
    Json list = Json::parse(text.substr(open, close - open + 1), nullptr, false);
    if (!list.is_array()) {
        LogTool::Error("anas: the server event list cannot be read: " + text);
        return std::nullopt;
    }
    return list;
}

void SendReYun(const std::string& name, const VolcanoReYunJson_JudgeServerJson& element) {
    VolcanoReYunJson json;
    json.eventname = name;
    json.values = ValuesMap(element.values, element.event);
    VantroAnalyticsManager::ReYun(json);
}

}  // namespace

void VolcanicEngineManager::Awake() {
    instance = this;
}

void VolcanicEngineManager::OnDestroy() {
    // Only the registered object clears the pointer; if a later Awake has replaced it, the newer
    // one stays registered.
    if (instance == this)
        instance = nullptr;
}

std::string VolcanicEngineManager::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        switch (c) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                std::u16string units(1, u'\0');
                if (!HexUnit(text, i + 1, units[0])) {
                    out += "\\u";
                    break;
                }
                i += 4;
                // A character beyond the Basic Multilingual Plane comes as two escapes.
                char16_t low = 0;
                if (units[0] >= 0xD800 && units[0] <= 0xDBFF && i + 2 < text.size() &&
                    text[i + 1] == '\\' && text[i + 2] == 'u' && HexUnit(text, i + 3, low) &&
                    low >= 0xDC00 && low <= 0xDFFF) {
                    units.push_back(low);
                    i += 6;
                }
                out += engine::Utf16::ToUtf8(units);
                break;
            }
            default:
                out += c;
                break;  // \" \\ \/ and any other escaped character
        }
    }
    return out;
}

void VolcanicEngineManager::ReportEventMap(const nlohmann::json& anas) {
    if (anas.is_null() || (anas.is_array() && anas.empty()) ||
        (anas.is_string() && anas.get<std::string>().empty())) {
        LogTool::Log("anas:空");
        return;
    }
    std::optional<Json> list = ServerList(anas);
    if (!list)
        return;
    // All elements are checked before any is sent, so one without a text "event" stops the whole
    // list instead of leaving it half reported.
    std::vector<VolcanoReYunJson_JudgeServerJson> elements;
    for (const Json& item : *list) {
        if (!item.is_object() || !item.contains("event") || !item["event"].is_string()) {
            LogTool::Error("anas: an element without an event name: " + item.dump());
            return;
        }
        elements.push_back({item["event"].get<std::string>(), item.value("values", Json())});
    }
    for (const auto& element : elements) {
        if (element.event == "server_add_coin") {
            SendReYun("event_13", element);
            Forward(element);
        } else if (element.event == "server_withdraw_create") {
            SendReYun("event_14", element);
            // ReYun gets the numbered name, while Volcano Engine gets the server's own name.
            Forward(element);
        } else if (element.event.rfind("event_", 0) == 0) {
            SendReYun(element.event, element);
        } else {
            Forward(element);
        }
    }
}

}  // namespace vantro
