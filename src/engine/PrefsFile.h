#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// The SQLite file behind the settings store (one table of typed key/values, WAL): opening and
// reading it, and committing changes in one transaction. Every operation answers with SQLite's
// result code, so that the store can tell a damaged file from one that is only busy, read-only
// or on a full disk.
class PrefsFile {
  public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    PrefsFile() = default;
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    ~PrefsFile();

    // Opens (or creates) the file and reads every entry into `out` (an entry that cannot be
    // read is left out, logged). SQLITE_OK, or the code of what failed.
    int Open(const std::string& path, Values& out);
    // Reads every entry of an existing file into `out` without writing anything, not even the
    // shared-memory file of WAL (for a full disk or a read-only folder): read-only first, then
    // as an unchanging file. The connection is closed afterwards; Reopen() tries to write again.
    // SQLITE_OK, or the code of what failed.
    int ReadOnly(const std::string& path, Values& out);
    // Opens the connection again, without reading: a connection that found the file read-only
    // stays so, and a retry after a failed save should see the file as it is now.
    int Reopen();
    // Deletes every row first when `clearAll`, then writes each key of `dirty` (its value from
    // `values`, or a delete when it has none), all in one transaction.
    int Commit(const Values& values, const std::set<std::string>& dirty, bool clearAll);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // The file of the last Open or ReadOnly.
    const std::string& Path() const { return path_; }

    // Whether the code says the file is not a database or is damaged.
    static bool IsDamage(int code);
    // What the code means for the player, in plain words ("disk full").
    static std::string Plain(int code);
    // What keeps the file at `path` from being written, in plain words: the disk is full, the
    // folder or the file is read-only, else what the code means. `systemErrno` is the system's
    // error of the failure (SystemErrno()), 0 when unknown.
    static std::string Cause(const std::string& path, int code, int systemErrno);
    // The system's error number of the last failed open, read or commit (ENOSPC …), 0 if none.
    int SystemErrno() const { return systemErrno_; }

    // How long an operation waits for another program's lock: longer at the start, which may
    // meet a lock held for a few seconds, than for a save, which must not stall a frame.
    static constexpr int kOpenBusyMillis = 5000;
    static constexpr int kSaveBusyMillis = 200;
    // Free space below this counts as a full disk.
    static constexpr uintmax_t kFullBelowBytes = 64 * 1024;

  private:
    int Connect();
    void Configure();
    // Checks the file and reads its rows; a writable connection also sets the journal up and
    // makes the table.
    int Read(Values& out, bool writable = true);

    // Keeps the system's error of a failure (before the connection that knows it closes).
    int Failed(int code);

    sqlite3* db_ = nullptr;
    std::string path_;
    int systemErrno_ = 0;
};

}  // namespace engine
