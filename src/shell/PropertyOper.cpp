/*
 * Keeps a properties file as an ordered list of entries. Load sends each line through ParseLine
 * and Add to Put, and Save writes the list out in the same order. Keys are unique because Put
 * removes an equal key first.
 */
#include "shell/PropertyOper.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace shell {

namespace {
bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\f';
}
bool Separator(char c) {
    return c == '=' || c == ':' || Blank(c);
}
}  // namespace

PropertyOper::Entry PropertyOper::ParseLine(const std::string& line) {
    if (!line.empty() && line[0] == '#')
        return {line, ""};
    std::string key;
    size_t i = 0;
    while (i < line.size() && !Separator(line[i])) {
        // An escaped separator does not end the key: "a\=b=c" gives the key "a\=b" and the value
        // "c".
        if (line[i] == '\\' && i + 1 < line.size())
            key += line[i++];
        key += line[i++];
    }
    if (i < line.size()) {
        bool blankSeparator = Blank(line[i]);
        ++i;
        while (i < line.size() && Blank(line[i]))
            ++i;
        // "a = b" stops at the blank, so the "=" after it still belongs to the separator; in
        // "a==b" the second "=" starts the value.
        if (blankSeparator && i < line.size() && (line[i] == '=' || line[i] == ':')) {
            ++i;
            while (i < line.size() && Blank(line[i]))
                ++i;
        }
    }
    return {key, line.substr(i)};
}

bool PropertyOper::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("properties: cannot read " + file);
        return false;
    }
    // Cleared only once the file is open, so a failed load keeps the old table.
    entries_.clear();
    for (std::string line; std::getline(in, line);) {
        // Binary mode keeps the carriage return of CRLF lines, which would otherwise end up in the
        // value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        auto [key, value] = ParseLine(line);
        Add(std::move(key), value);
    }
    return true;
}

void PropertyOper::Add(std::string key, const std::string& value) {
    if (key.empty())
        key = "#";
    // Put would drop the earlier entry with the same key, so three blank lines become "#", "##"
    // and "###".
    if (key[0] == '#')
        while (Get(key))
            key += '#';
    Put(key, value);
}

bool PropertyOper::Save(const std::string& file) const {
    // The inner block closes the stream before the rename.
    const std::string temp = file + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const auto& [key, value] : entries_) {
            if (!key.empty() && key[0] == '#')
                out << (value.empty() ? key : value) << '\n';
            else
                out << key << '=' << value << '\n';
        }
        // Flushing first brings buffered write errors into the check, which also catches a failed
        // open.
        out.flush();
        if (!out) {
            engine::Log::Error("properties: cannot write " + file);
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        engine::Log::Error("properties: cannot replace " + file + ": " + ec.message());
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

void PropertyOper::Put(const std::string& key, const std::string& value) {
    // A replaced key loses its old place and moves to the end.
    Remove(key);
    entries_.emplace_back(key, value);
}

std::optional<std::string> PropertyOper::Get(const std::string& key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == key; });
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

bool PropertyOper::Remove(const std::string& key) {
    return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
}

}  // namespace shell
