/*
 * Parses resource text into shared JSON documents and copies typed values out of them, turning a
 * mismatch into a LoadError. Parse needs no reader object; the Read overloads, TypeTag and the
 * checks work on one and report through Fail, which puts the resource name and member path in
 * front. The path is handed down by the caller and extended with Member and Index, so a reader
 * remembers no position. When the parser refuses a value rather than the syntax, the text is
 * parsed a second time just to find that value's path.
 */
#include "puzzle/level/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Resources.h"
#include "puzzle/level/LoadError.h"

namespace puzzle {

namespace {

// Line and column (both from 1) of the character at byte offset `offset` (from 0).
std::pair<size_t, size_t> LineAndColumn(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The member path ("tiles[3].type") of the value at which parsing `text` stops, "" at the root.
std::string PathWhereParsingStops(const std::string& text) {
    struct Level {
        bool array;
        size_t started = 0;  // elements of an array begun so far
        std::string key;     // the last member name of an object
    };
    // The containers entered but not yet closed, outermost first. It lives outside the parse, so
    // what it holds when the parser throws describes the place of the fault.
    std::vector<Level> open;
    auto beginElement = [&open] {
        if (!open.empty() && open.back().array)
            ++open.back().started;
    };
    auto track = [&](int, JsonReader::Json::parse_event_t event, JsonReader::Json& parsed) {
        using Event = JsonReader::Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // Counts the new container as an element of its parent, so it has to run before
                // the push; afterwards the count would go to the container itself.
                beginElement();
                open.push_back({event == Event::array_start, 0, {}});
                break;
            case Event::object_end:
            case Event::array_end:
                if (!open.empty())
                    open.pop_back();
                break;
            case Event::key:
                if (!open.empty() && parsed.is_string())
                    open.back().key = parsed.get<std::string>();
                break;
            case Event::value:
                beginElement();
                break;
        }
        return true;  // values of a dropped container would not be reported
    };
    // The exception is expected and its text is not needed, since the caller already holds the
    // first one.
    try {
        const auto document = JsonReader::Json::parse(text, track);
        (void)document;
    } catch (const JsonReader::Json::exception&) {
    }
    std::string path;
    // For {"tiles": [{}, {}, {}, {"type": 1e999 the array has begun four elements and is not
    // innermost, so its index is 3 and the path is "tiles[3].type". For [1, 2, 1e999 the failing
    // value was never reported, so the count 2 is already its index.
    for (size_t i = 0; i < open.size(); ++i) {
        const Level& level = open[i];
        if (!level.array) {
            path = JsonReader::Member(path, level.key);
            continue;
        }
        // The innermost array is reading its next element; an outer one is inside an element
        // it has begun.
        const size_t index = i + 1 == open.size() ? level.started : level.started - 1;
        path = JsonReader::Index(path, index);
    }
    return path;
}

// The parser's complaint without its exception prefix; an overflowing number reads like the
// reader's own range errors.
std::string ParserFault(const JsonReader::Json::exception& e) {
    std::string what = e.what();
    if (auto close = what.find("] ");
        what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        what = what.substr(close + 2);
    // The constant ends with the opening quote, so the cut below drops both quotes: "number
    // overflow parsing '1e999'" becomes "number 1e999 out of range".
    constexpr std::string_view kOverflow = "number overflow parsing '";
    if (what.rfind(kOverflow, 0) == 0 && what.back() == '\'')
        return "number " + what.substr(kOverflow.size(), what.size() - kOverflow.size() - 1) +
               " out of range";
    return what;
}

}  // namespace

std::shared_ptr<const JsonReader::Json> JsonReader::Parse(const std::string& resource) {
    struct Parsed {
        std::string resource;
        std::string text;
        std::shared_ptr<const Json> json;
    };
    constexpr size_t kKept = 4;
    // One list per thread needs no lock. Callers share ownership, so a document dropped from the
    // list lives on while someone still holds it.
    thread_local std::vector<Parsed> recent;  // the most recent first
    auto text = engine::Resources::ReadText(resource);
    if (!text)
        throw LoadError(resource + ": resource not found");
    // Name and whole text must both match, so a resource whose content has changed is parsed
    // again.
    auto known = std::find_if(recent.begin(), recent.end(), [&](const Parsed& p) {
        return p.resource == resource && p.text == *text;
    });
    if (known != recent.end()) {
        // Brings the hit to the front and keeps the order of the others: a hit on C in A B C D
        // gives C A B D.
        std::rotate(recent.begin(), known, known + 1);
        return recent.front().json;
    }
    // parse_error derives from exception, so its handler must come first. Both handlers need the
    // text, which is moved into the list only after parsing has succeeded.
    try {
        auto json = std::make_shared<const Json>(Json::parse(*text));
        recent.insert(recent.begin(), {resource, std::move(*text), json});
        // A fifth document pushes out the one unused for longest.
        if (recent.size() > kKept)
            recent.pop_back();
        return json;
    } catch (const Json::parse_error& e) {
        // e.byte counts from 1 and points at the character where reading stopped.
        const auto [line, column] = LineAndColumn(*text, e.byte > 0 ? e.byte - 1 : 0);
        throw LoadError(resource + ": not JSON (syntax error at line " + std::to_string(line) +
                        ", column " + std::to_string(column) + ")");
    } catch (const Json::exception& e) {
        // A value the parser cannot hold, such as a number too large for a double.
        const std::string path = PathWhereParsingStops(*text);
        throw LoadError(resource + ": " + (path.empty() ? "" : path + ": ") + ParserFault(e));
    }
}

void JsonReader::Fail(const std::string& path, const std::string& what) const {
    throw LoadError(resource_ + ": " + (path.empty() ? what : path + ": " + what));
}

void JsonReader::CheckObject(const Json& value, const std::string& path,
                             std::initializer_list<std::string_view> known) const {
    if (!value.is_object())
        Fail(path, "expected an object, found " + KindOf(value));
    // ReadMember passes over an absent member in silence, so a misspelt name would just leave the
    // default in place; here it becomes an error. Known members that are missing are not reported.
    for (const auto& [name, member] : value.items())
        if (std::find(known.begin(), known.end(), name) == known.end())
            Fail(path, "unknown member \"" + name + "\"");
}

void JsonReader::CheckRange(const std::string& path, double value, Range range) const {
    // Written as a test for being inside, so a NaN, which fails both comparisons, is refused.
    if (value >= range.lo && value <= range.hi)
        return;
    auto text = [](double v) {
        std::string t = nlohmann::json(v).dump();
        // Whole numbers read as integers.
        if (t.size() > 2 && t.ends_with(".0"))
            t.resize(t.size() - 2);
        return t;
    };
    Fail(path,
         "must be between " + text(range.lo) + " and " + text(range.hi) + ", found " + text(value));
}

const std::string& JsonReader::TypeTag(const Json& value, const std::string& path) const {
    if (!value.is_object())
        Fail(path, "expected an object, found " + KindOf(value));
    auto it = value.find("$type");
    if (it == value.end())
        Fail(path, "missing \"$type\"");
    if (!it->is_string())
        Fail(Member(path, "$type"), "expected a string, found " + KindOf(*it));
    // The reference points into `value`, so the document must outlive its use.
    return it->get_ref<const std::string&>();
}

void JsonReader::Read(const Json& value, const std::string& path, int32_t& out) const {
    // True for signed and unsigned integers but not for 5.0, which the parser holds as a
    // floating-point number.
    if (!value.is_number_integer())
        Fail(path, "expected an integer, found " + KindOf(value));
    constexpr auto lo = std::numeric_limits<int32_t>::min();
    constexpr auto hi = std::numeric_limits<int32_t>::max();
    // The parser stores non-negative integers as unsigned 64-bit values. Each kind is compared in
    // its own type, because 18446744073709551615 read as int64_t would turn into -1 and pass.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= uint64_t(hi)
                          : value.get<int64_t>() >= lo && value.get<int64_t>() <= hi;
    if (!fits)
        Fail(path, "integer " + value.dump() + " out of the 32-bit range");
    out = value.get<int32_t>();
}

void JsonReader::Read(const Json& value, const std::string& path, float& out) const {
    if (!value.is_number())
        Fail(path, "expected a number, found " + KindOf(value));
    // Integers are accepted too. The limit is tested as a double, before narrowing, because
    // converting a value beyond the float range, such as 1e39, is undefined.
    const auto number = value.get<double>();
    if (std::abs(number) > double(std::numeric_limits<float>::max()))
        Fail(path, "number " + value.dump() + " out of range");
    out = static_cast<float>(number);
}

void JsonReader::Read(const Json& value, const std::string& path, bool& out) const {
    if (!value.is_boolean())
        Fail(path, "expected a boolean, found " + KindOf(value));
    out = value.get<bool>();
}

void JsonReader::Read(const Json& value, const std::string& path, std::string& out) const {
    if (!value.is_string())
        Fail(path, "expected a string, found " + KindOf(value));
    out = value.get<std::string>();
}

std::string JsonReader::Member(const std::string& path, std::string_view key) {
    // No dot at the root: "" and "tiles" give "tiles", while "tiles[3]" and "type" give
    // "tiles[3].type".
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string JsonReader::Index(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string JsonReader::KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "boolean";
        // Signed and unsigned differ only in how the parser stores them, so messages use one word
        // for both.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "integer";
        case Json::value_t::number_float:
            return "number";
        case Json::value_t::string:
            return "string";
        case Json::value_t::array:
            return "array";
        case Json::value_t::object:
            return "object";
        default:
            return "binary";
    }
}

}  // namespace puzzle
