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
//
// A file that SQLite finds is not a database, or damaged, is moved aside and a fresh one is
// started. Any other trouble keeps the file: a save that fails (disk full, read-only, in use by
// another program) is reported once in plain words, its changes stay in memory and it is tried
// again every kSavesBetweenRetries saves. A file that cannot be opened for writing at the start
// (a full disk, a read-only folder, where WAL's shared-memory file cannot be made) is read
// read-only, so the player's progress is there, and the saves resume once it takes them; a file
// that cannot be read at all is left as it is and the run's settings stay in memory.
class Prefs {
  public:
    using Value = std::variant<int, float, std::string>;

    // Opens (or creates) the store file; a damaged one is moved aside (reported in the log) and a
    // fresh one is started. Returns false when the file cannot be read, in which case the store
    // works in memory only and Save() answers false.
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
    // Commits the pending writes; after a failed commit, only every kSavesBetweenRetries-th call
    // tries again. True when nothing is left unsaved.
    static bool Save();
    // Commits the pending writes now, whenever the last attempt was (a driver's set-pref, the
    // end of the app). True when nothing is left unsaved.
    static bool SaveNow();
    // Why the settings cannot be saved right now, in plain words; empty when they can.
    static const std::string& SaveProblem();
    static constexpr int kSavesBetweenRetries = 120;
    // Every stored entry, in key order.
    static const std::map<std::string, Value>& All();
    // The path of the file that was moved aside at the last Open, if any.
    static const std::string& MovedAsideFile();
};

}  // namespace engine
