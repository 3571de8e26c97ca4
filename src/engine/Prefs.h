#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// The key-value settings store: typed integers, floats and texts under string keys. Reads come
// from memory; writes are kept until Save(), which the frame loop calls once per frame, and are
// then committed to an SQLite file (WAL) in one transaction, so a crash or kill loses at most the
// writes of the last frame and never corrupts the file. An absent key, or a key stored with
// another type, reads as the caller's default.
class Prefs {
  public:
    using Value = std::variant<int, float, std::string>;

    // Opens (or creates) the store file; a file that is not a sound store is moved aside
    // (reported in the log) and a fresh one is started. Returns false when nothing could be
    // opened, in which case the store works in memory only.
    static bool Open(const std::string& file);
    // A store that lives only in memory (tools, simulations).
    static void OpenInMemory();
    // Saves and closes the current store.
    static void Close();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits the pending writes.
    static void Save();
    // Every stored entry, in key order.
    static const std::map<std::string, Value>& All();
    // The path of the file that was moved aside at the last Open, if any.
    static const std::string& MovedAsideFile();
};

}  // namespace engine
