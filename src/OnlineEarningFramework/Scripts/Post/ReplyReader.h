#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace earning {

// Maps a reply of the reward server onto its record, strictly: each key goes to the field of
// exactly that name, keys the record lacks are skipped, missing keys leave the field at its
// zero value, integers are accepted for doubles, and any value of a type the field cannot take
// (a string for an integer, null for a number, an integer beyond 32 bits …) makes the whole
// reply unreadable. Null leaves a text, list, record or raw value unset.
class ReplyReader {
  public:
    // Why a reply could not be read, with the path of the offending member.
    struct Unreadable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The record read from the reply text; throws Unreadable.
    template <class Record>
    static Record Map(const std::string& text) {
        Record record;
        ReadRecord(Parse(text), Path{}, record);
        return record;
    }

    // Throws Unreadable for a text nested deeper than kMaxDepth (brackets inside texts do not
    // count): such a reply is refused before anything parses, copies or walks it.
    static void CheckNesting(const std::string& text);
    static constexpr int kMaxDepth = 64;

    // Where a value sits in the reply ("data.list[2].coin"); spelled out only for an error.
    struct Path {
        const Path* parent = nullptr;
        const char* key = nullptr;  // a member, or else
        size_t index = 0;           // a list element (when `parent` is set)
        std::string Text() const;
    };

    ReplyReader(const nlohmann::json& object, const Path& path) : object_(object), path_(path) {}

    template <class T>
    void operator()(const char* key, T& out) {
        auto it = object_.find(key);
        if (it == object_.end())
            return;
        Read(*it, Path{&path_, key, 0}, out);
    }

  private:
    static nlohmann::json Parse(const std::string& text);

    static void Read(const nlohmann::json& v, const Path& path, int& out);
    static void Read(const nlohmann::json& v, const Path& path, double& out);
    static void Read(const nlohmann::json& v, const Path& path, bool& out);
    static void Read(const nlohmann::json& v, const Path& path, std::string& out);
    static void Read(const nlohmann::json& v, const Path& path, nlohmann::json& out);
    // An optional number is absent only when its member is; null is as wrong for it as for a
    // plain number.
    template <class T>
    static void Read(const nlohmann::json& v, const Path& path, std::optional<T>& out) {
        if (v.is_null() && !std::is_arithmetic_v<T>)
            return;
        T value{};
        Read(v, path, value);
        out = std::move(value);
    }
    template <class T>
    static void Read(const nlohmann::json& v, const Path& path, std::vector<T>& out) {
        if (!v.is_array())
            Fail(path, "a list", v);
        out.clear();
        out.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            T item{};
            Read(v[i], Path{&path, nullptr, i}, item);
            out.push_back(std::move(item));
        }
    }
    template <class Record>
    requires requires(Record r, ReplyReader& rr) { r.Fields(rr); }
    static void Read(const nlohmann::json& v, const Path& path, Record& out) {
        ReadRecord(v, path, out);
    }
    template <class Record>
    static void ReadRecord(const nlohmann::json& v, const Path& path, Record& out) {
        if (!v.is_object())
            Fail(path, "an object", v);
        ReplyReader reader(v, path);
        out.Fields(reader);
    }
    [[noreturn]] static void Fail(const Path& path, const char* expected,
                                  const nlohmann::json& got);
    [[noreturn]] static void TooLarge(const Path& path, const nlohmann::json& got);

    const nlohmann::json& object_;
    const Path& path_;
};

}  // namespace earning
