#include "OnlineEarningFramework/Scripts/Post/ReplyReader.h"

#include <limits>

using nlohmann::json;

namespace earning {

namespace {

// Replies are shallow; a deeper one is refused before parsing, since copying and walking a
// deeply nested value recurses.
bool TooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and a bracket following it is still not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth 64 still passes; the 65th open bracket is refused.
            if (++depth > ReplyReader::kMaxDepth)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;  // a stray closer never makes room for deeper nesting
        }
    }
    return false;
}

}  // namespace

void ReplyReader::CheckNesting(const std::string& text) {
    if (TooDeep(text))
        throw Unreadable("reply nested deeper than " + std::to_string(kMaxDepth) + " levels");
}

json ReplyReader::Parse(const std::string& text) {
    if (text.empty())
        throw Unreadable("empty reply");
    CheckNesting(text);
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        throw Unreadable("reply is not JSON");
    return parsed;
}

std::string ReplyReader::Path::Text() const {
    if (!parent)
        return "";
    std::string above = parent->Text();
    if (!key)
        return above + "[" + std::to_string(index) + "]";
    return above.empty() ? key : above + "." + key;
}

// Path nodes point to parents on the callers' stacks, so the text is built here, before the throw
// unwinds them.
void ReplyReader::Fail(const Path& path, const char* expected, const json& got) {
    std::string where = path.Text();
    throw Unreadable((where.empty() ? "reply" : where) + ": expected " + expected + ", got " +
                     got.type_name());
}

void ReplyReader::TooLarge(const Path& path, const json& got) {
    throw Unreadable(path.Text() + ": " + got.dump() + " is beyond a 32-bit integer");
}

void ReplyReader::Read(const json& v, const Path& path, int& out) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The parser stores plain non-negative integers as unsigned, so they are compared in 64 bits
    // before narrowing: 2147483647 fits, 2147483648 is refused.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(kMax))
            TooLarge(path, v);
        out = static_cast<int>(u);
        return;
    }
    // A number written with a fraction or exponent is stored as a float and fails here, so 3.0 is
    // not taken as 3.
    if (!v.is_number_integer())
        Fail(path, "an integer", v);
    auto i = v.get<int64_t>();
    if (i < kMin || i > kMax)
        TooLarge(path, v);
    out = static_cast<int>(i);
}

void ReplyReader::Read(const json& v, const Path& path, double& out) {
    if (!v.is_number())
        Fail(path, "a number", v);
    out = v.get<double>();
}

void ReplyReader::Read(const json& v, const Path& path, bool& out) {
    if (!v.is_boolean())
        Fail(path, "true or false", v);
    out = v.get<bool>();
}

void ReplyReader::Read(const json& v, const Path& path, std::string& out) {
    // Null leaves the target as it was, which is empty in a fresh record.
    if (v.is_null())
        return;
    if (!v.is_string())
        Fail(path, "a text", v);
    out = v.get<std::string>();
}

void ReplyReader::Read(const json& v, const Path&, json& out) {
    out = v;
}

}  // namespace earning
