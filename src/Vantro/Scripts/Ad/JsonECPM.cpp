/*
 * Extracts a whole-number eCPM from reward text that may hold escaped or quoted inner JSON.
 * GetECPM has Clean strip the extra escaping and Read pick out the values as text, then converts
 * strictly; a failure at any of these steps ends in the logged 0.
 */
#include "Vantro/Scripts/Ad/JsonECPM.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "Vantro/Scripts/Ad/ECPMData.h"
#include "Vantro/Scripts/Tool/LogTool.h"

namespace vantro {

namespace {

// Turns a quoted array back into a real one: {"x":"[\"a\"]"} loses its backslashes, then the
// quotes outside the brackets, and becomes {"x":["a"]}.
std::string Clean(const std::string& json) {
    std::string noSlashes;
    for (char c : json)
        if (c != '\\')
            noSlashes += c;
    std::string out;
    for (size_t i = 0; i < noSlashes.size(); ++i) {
        char c = noSlashes[i];
        bool beforeOpen = c == '"' && i + 1 < noSlashes.size() && noSlashes[i + 1] == '[';
        bool afterClose = c == '"' && i > 0 && noSlashes[i - 1] == ']';
        if (!beforeOpen && !afterClose)
            out += c;
    }
    return out;
}

std::optional<ECPMData> Read(const std::string& text) {
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    // A missing or null ecpm rejects the whole text, whereas ecpmLevel may be absent and then
    // stays empty.
    if (!object.is_object() || !object.contains("ecpm") || object["ecpm"].is_null())
        return std::nullopt;
    auto asText = [](const nlohmann::json& v) {
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    ECPMData data;
    data.ecpm = asText(object["ecpm"]);
    if (object.contains("ecpmLevel") && !object["ecpmLevel"].is_null())
        data.ecpmLevel = asText(object["ecpmLevel"]);
    return data;
}

}  // namespace

int JsonECPM::GetECPM(const std::string& json) {
    std::optional<ECPMData> data = Read(Clean(json));
    if (data) {
        char* end = nullptr;
        double value = std::strtod(data->ecpm.c_str(), &end);
        // strtod must use up the whole text: "12.5" passes, while "12.5x", empty text, infinities
        // and NaN do not.
        bool whole = end && *end == '\0' && !data->ecpm.empty() && std::isfinite(value);
        // The range is checked before the cast, because converting a double that does not fit an
        // int is undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        if (whole && std::fabs(value) < std::numeric_limits<int>::max())
            return static_cast<int>(std::nearbyint(value));
    }
    LogTool::Error("epcm null, error");
    return 0;
}

}  // namespace vantro
