#include "engine/PrefsFile.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/Log.h"

namespace engine {

namespace {

// The value of one row (key, type, ival, fval, sval); nothing for a row whose type tag and
// stored column disagree, so that a damaged entry reads as the caller's default.
std::optional<PrefsFile::Value> ReadEntry(sqlite3_stmt* row) {
    // The tag is the variant index that Commit stored: 0 int, 1 float, 2 string. Reordering the
    // alternatives of Value would make existing files read wrongly.
    switch (sqlite3_column_int(row, 1)) {
        case 0: {
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER)
                return std::nullopt;
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // A stored 3000000000 fits SQLite's 64 bits but not an int, so it counts as unreadable
            // instead of wrapping to a negative number.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return std::nullopt;
            return PrefsFile::Value(static_cast<int>(v));
        }
        case 1: {
            const int type = sqlite3_column_type(row, 3);
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
                return std::nullopt;
            return PrefsFile::Value(static_cast<float>(sqlite3_column_double(row, 3)));
        }
        case 2: {
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT)
                return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 4));
            // Asked for after the text, since fetching that may convert the value; the byte count
            // also keeps text with embedded zero bytes whole.
            const int bytes = sqlite3_column_bytes(row, 4);
            return PrefsFile::Value(std::string(text ? text : "", text ? bytes : 0));
        }
        default:
            return std::nullopt;
    }
}

// The mask drops SQLite's extended detail, so 517 (busy, stale snapshot) becomes 5, SQLITE_BUSY,
// and matches the plain constants.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) & 0xFF;
}

// Runs the statement to its end; the primary result code.
int Step(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st) & 0xFF;
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

}  // namespace

PrefsFile::~PrefsFile() {
    Close();
}

void PrefsFile::Close() {
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

int PrefsFile::Connect() {
    Close();
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) &
        0xFF;
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed; this
        // also makes IsOpen answer false.
        Close();
        return rc;
    }
    sqlite3_busy_timeout(db_, kOpenBusyMillis);
    return SQLITE_OK;
}

int PrefsFile::Failed(int code) {
    systemErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
    return code;
}

int PrefsFile::Open(const std::string& path, Values& out) {
    path_ = path;
    systemErrno_ = 0;
    if (int rc = Connect(); rc != SQLITE_OK)
        return rc;
    if (int rc = Read(out); rc != SQLITE_OK) {
        Failed(rc);
        Close();
        return rc;
    }
    sqlite3_busy_timeout(db_, kSaveBusyMillis);
    return SQLITE_OK;
}

int PrefsFile::ReadOnly(const std::string& path, Values& out) {
    path_ = path;
    // The file is named by a URI: its own "%", "?" and "#" are escaped.
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    int rc = SQLITE_CANTOPEN;
    // A reader of a WAL file needs the shared-memory file; where that cannot be made, the file is
    // read as unchanging (no locks, no shared memory), which sees every change a closed run left.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        Close();
        rc = sqlite3_open_v2((uri + mode).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr) &
             0xFF;
        Values values;
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db_, kOpenBusyMillis);
            rc = Read(values, false);
        }
        Close();
        if (rc == SQLITE_OK) {
            out = std::move(values);
            return rc;
        }
    }
    return rc;
}

int PrefsFile::Read(Values& out, bool writable) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) & 0xFF;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check) & 0xFF;
        if (rc == SQLITE_ROW) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            rc = verdict && std::string(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK)
        return rc;
    int created = SQLITE_OK;
    if (writable) {
        Configure();
        created = Exec(db_,
                       "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type "
                       "INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)");
    }
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, ival, fval, sval FROM prefs", -1, &read,
                           nullptr) != SQLITE_OK)
        return created != SQLITE_OK ? created : SQLITE_CORRUPT;
    while ((rc = sqlite3_step(read) & 0xFF) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        if (!key)
            continue;
        if (auto value = ReadEntry(read))
            out[key] = std::move(*value);
        else
            Log::Warn(std::string("settings store: unreadable entry, read as absent: ") + key);
    }
    sqlite3_finalize(read);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PrefsFile::Reopen() {
    int rc = Connect();
    if (rc == SQLITE_OK) {
        // The synchronous setting belongs to the connection, not the file, so each new connection
        // must set it again.
        Configure();
        sqlite3_busy_timeout(db_, kSaveBusyMillis);
    }
    return rc;
}

void PrefsFile::Configure() {
    // The switch to WAL writes to the file: on a read-only file or a full disk it fails, the
    // file stays as it is and the save that follows reports the problem. In WAL a power cut
    // may lose the last moments but never corrupts the file, so NORMAL syncing is enough.
    Exec(db_, "PRAGMA journal_mode=WAL");
    Exec(db_, "PRAGMA synchronous=NORMAL");
}

int PrefsFile::Commit(const Values& values, const std::set<std::string>& dirty, bool clearAll) {
    if (!db_)
        return SQLITE_CANTOPEN;
    int rc = Exec(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK)
        return rc;
    if (clearAll)
        rc = Exec(db_, "DELETE FROM prefs");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_,
                                "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) "
                                "VALUES (?1, ?2, ?3, ?4, ?5)",
                                -1, &put, nullptr) &
             0xFF;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) & 0xFF;
    for (auto it = dirty.begin(); rc == SQLITE_OK && it != dirty.end(); ++it) {
        auto found = values.find(*it);
        sqlite3_stmt* st = found == values.end() ? del : put;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, it->c_str(), -1, SQLITE_TRANSIENT);
        if (st == put) {
            const Value& v = found->second;
            sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
            if (auto* i = std::get_if<int>(&v))
                sqlite3_bind_int(st, 3, *i);
            if (auto* f = std::get_if<float>(&v))
                sqlite3_bind_double(st, 4, *f);
            if (auto* s = std::get_if<std::string>(&v))
                sqlite3_bind_text(st, 5, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        }
        rc = Step(st);
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (rc == SQLITE_OK)
        rc = Exec(db_, "COMMIT");
    if (rc != SQLITE_OK) {
        Failed(rc);
        Exec(db_, "ROLLBACK");
    }
    return rc;
}

bool PrefsFile::IsDamage(int code) {
    code &= 0xFF;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::string PrefsFile::Cause(const std::string& path, int code, int systemErrno) {
    // A full disk or a read-only folder fails to make the shared-memory file of WAL, which SQLite
    // reports as an input/output error or as a file it cannot open: the system's error, the free
    // space and the folder's rights tell what it is.
    if (code == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT)
        return Plain(SQLITE_FULL);
    if (systemErrno == EROFS)
        return "the settings folder is on a read-only disk";
    if (systemErrno == EACCES || systemErrno == EPERM)
        return "the settings folder is read-only";
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(folder, ec);
    if (!ec && space.available < kFullBelowBytes)
        return Plain(SQLITE_FULL);
    if (access(folder.c_str(), W_OK) != 0)
        return errno == EROFS ? "the settings folder is on a read-only disk"
                              : "the settings folder is read-only";
    return Plain(code);
}

std::string PrefsFile::Plain(int code) {
    switch (code & 0xFF) {
        case SQLITE_FULL:
            return "disk full";
        case SQLITE_READONLY:
            return "the settings file is read-only";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "the settings file is in use by another program";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "no permission to use the settings file";
        case SQLITE_CANTOPEN:
            return "the settings file cannot be opened";
        case SQLITE_IOERR:
            return "the settings file cannot be read or written (input/output error)";
        default:
            return sqlite3_errstr(code);
    }
}

}  // namespace engine
