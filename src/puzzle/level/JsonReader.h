#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "puzzle/level/EnumInfo.h"

namespace puzzle {

// Reads the values of one JSON document into data classes, checking every type on the way.
// Any mismatch throws a LoadError naming the resource and the member path ("tiles[12].type").
class JsonReader {
  public:
    using Json = nlohmann::json;

    // The values a number of a file may take, both ends included.
    struct Range {
        double lo;
        double hi;
    };

    explicit JsonReader(std::string resource) : resource_(std::move(resource)) {}

    // Parses the resource's text; a missing resource or a syntax error throws. The documents
    // of the last few resources read on this thread are kept by their text and shared: a level
    // and the configuration are read at the start of every play.
    static std::shared_ptr<const Json> Parse(const std::string& resource);

    // Throws the LoadError "<resource>: <path>: <what>" (without the path at the root).
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const;

    // Checks that `value` is an object whose members are all in `known`.
    void CheckObject(const Json& value, const std::string& path,
                     std::initializer_list<std::string_view> known) const;
    // The "$type" member of an object, which must be there.
    const std::string& TypeTag(const Json& value, const std::string& path) const;

    void Read(const Json& value, const std::string& path, int32_t& out) const;
    void Read(const Json& value, const std::string& path, float& out) const;
    void Read(const Json& value, const std::string& path, bool& out) const;
    void Read(const Json& value, const std::string& path, std::string& out) const;

    // An enumeration value written as its name.
    template <typename E>
    requires std::is_enum_v<E>
    void Read(const Json& value, const std::string& path, E& out) const {
        if (!value.is_string())
            Fail(path, "expected a " + std::string(EnumInfo<E>::typeName) + " name, found " +
                           KindOf(value));
        const auto& name = value.get_ref<const std::string&>();
        auto parsed = EnumFromName<E>(name);
        if (!parsed)
            Fail(path, "unknown " + std::string(EnumInfo<E>::typeName) + " \"" + name + "\"");
        out = *parsed;
    }

    // A map keyed by an enumeration: an object whose member names are the enumeration names.
    // Entries of the file replace those already in `out`.
    template <typename E, typename V>
    void Read(const Json& value, const std::string& path, std::map<E, V>& out) const {
        if (!value.is_object())
            Fail(path, "expected an object, found " + KindOf(value));
        for (const auto& [name, entry] : value.items()) {
            auto key = EnumFromName<E>(name);
            if (!key)
                Fail(path, "unknown " + std::string(EnumInfo<E>::typeName) + " \"" + name + "\"");
            Read(entry, Member(path, name), out[*key]);
        }
    }

    // A list of at most `maxLength` elements, each read by `readElement(json, path)`, which
    // returns the element. A longer list is refused before any element is read.
    template <typename T, typename F>
    void ReadList(const Json& value, const std::string& path, std::vector<T>& out, size_t maxLength,
                  F&& readElement) const {
        if (!value.is_array())
            Fail(path, "expected an array, found " + KindOf(value));
        if (value.size() > maxLength)
            Fail(path, "at most " + std::to_string(maxLength) + " entries, found " +
                           std::to_string(value.size()));
        out.clear();
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i)
            out.push_back(readElement(value[i], Index(path, i)));
    }

    // Reads member `key` of `object` into `out` when the member is present.
    template <typename T>
    void ReadMember(const Json& object, const std::string& path, const char* key, T& out) const {
        auto it = object.find(key);
        if (it != object.end())
            Read(*it, Member(path, key), out);
    }
    // The same for a number, refused outside `range`.
    template <typename T>
    void ReadMember(const Json& object, const std::string& path, const char* key, T& out,
                    Range range) const {
        auto it = object.find(key);
        if (it == object.end())
            return;
        const std::string at = Member(path, key);
        Read(*it, at, out);
        CheckRange(at, static_cast<double>(out), range);
    }
    // The same for a map of numbers: each entry of the file is refused outside `range`.
    template <typename E, typename V>
    void ReadMember(const Json& object, const std::string& path, const char* key,
                    std::map<E, V>& out, Range range) const {
        auto it = object.find(key);
        if (it == object.end())
            return;
        const std::string at = Member(path, key);
        Read(*it, at, out);
        for (const auto& [name, entry] : it->items())
            CheckRange(Member(at, name), static_cast<double>(out[*EnumFromName<E>(name)]), range);
    }
    // Refuses `value` outside `range` with a message naming the member.
    void CheckRange(const std::string& path, double value, Range range) const;

    // The path of a member, and of a list element.
    static std::string Member(const std::string& path, std::string_view key);
    static std::string Index(const std::string& path, size_t index);
    // The JSON kind of a value for messages: "integer", "string", "object", …
    static std::string KindOf(const Json& value);

  private:
    std::string resource_;
};

}  // namespace puzzle
