#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

// A properties file as an ordered table of key to value that keeps its comment and blank lines.
// A line beginning with "#" is a comment (the whole line is its key, the value empty); otherwise
// the key runs to the first unescaped "=", ":", tab, space or form feed (a backslash takes the
// next character into the key and stays there), the separator and the blanks after it are
// dropped (with one "=" or ":" among them when the separator was a blank), and the rest of the
// line is the value. Empty keys become "#", and comment keys are made unique by appending "#".
class PropertyOper {
  public:
    using Entry = std::pair<std::string, std::string>;

    // Replaces the table with the file's entries; false (logged) when it cannot be read.
    bool Load(const std::string& file);
    // Writes the table in key order: "key=value" for ordinary keys; for "#" keys the key when
    // the value is empty, else the value. The file is replaced as a whole; false (logged) when
    // it cannot be written, and the old file is then left as it was.
    bool Save(const std::string& file) const;

    // Adds an entry at the end; an existing key is removed first.
    void Put(const std::string& key, const std::string& value);
    std::optional<std::string> Get(const std::string& key) const;
    bool Remove(const std::string& key);
    const std::vector<Entry>& Entries() const { return entries_; }

    // The key and value of one line, before the "#" rules for empty and repeated keys.
    static Entry ParseLine(const std::string& line);

  private:
    // Loading: the "#" rules, then Put.
    void Add(std::string key, const std::string& value);

    std::vector<Entry> entries_;
};

}  // namespace shell
