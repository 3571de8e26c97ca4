#include "engine/Prefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <set>

#include "engine/Log.h"
#include "engine/PrefsFile.h"

namespace engine {

namespace {

// One store per thread: the app runs on one thread, parallel simulations each have their own.
struct Store {
    PrefsFile file;
    bool detached = false;  // a file was asked for but cannot be used: nothing is written
    // The file was read without a connection that can write (a full disk, a read-only folder):
    // saves reopen it on their retries and resume once it takes them.
    bool readOnly = false;
    std::map<std::string, Prefs::Value> values;
    std::set<std::string> dirty;  // keys written or deleted since the last save
    bool clearAll = false;
    std::string movedAside;
    std::string problem;  // why the last save failed, as reported once; empty when none
    int savesUntilRetry = 0;
};
thread_local Store store;

// Closes the file and forgets everything but the file's connection object.
void ResetStore() {
    store.file.Close();
    store.detached = false;
    store.readOnly = false;
    store.values.clear();
    store.dirty.clear();
    store.clearAll = false;
    store.movedAside.clear();
    store.problem.clear();
    store.savesUntilRetry = 0;
}

template <typename T>
std::optional<T> Read(const std::string& key) {
    auto it = store.values.find(key);
    if (it == store.values.end())
        return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second))
        return *v;
    return std::nullopt;
}

void Write(const std::string& key, Prefs::Value value) {
    store.values[key] = std::move(value);
    store.dirty.insert(key);
}

// Reports a problem once: the same problem again says nothing.
void Report(const std::string& problem) {
    if (problem == store.problem)
        return;
    store.problem = problem;
    Log::Error(problem);
}

// Keeps a damaged file for inspection rather than overwrite what may still be saved; the
// path it was moved to, or empty text (logged) when it could not be moved.
std::string MoveAside(const std::string& file) {
    std::string aside = file + ".corrupt";
    for (int n = 1; std::filesystem::exists(aside); ++n)
        aside = file + ".corrupt" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error("settings store: " + file + " is not readable and cannot be moved (" +
                   ec.message() + "); settings are kept in memory");
        return "";
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;  // these may not exist
        std::filesystem::rename(file + suffix, aside + suffix, ignored);
    }
    Log::Error("settings store: " + file + " is not readable; moved aside to " + aside +
               " and started anew");
    return aside;
}

std::string CannotWrite(const std::string& cause) {
    return "cannot write settings: " + cause + " (the changes are kept and saved again later)";
}

bool Commit() {
    int rc = store.file.Commit(store.values, store.dirty, store.clearAll);
    if (rc != SQLITE_OK && !store.problem.empty() && store.file.Reopen() == SQLITE_OK)
        rc = store.file.Commit(store.values, store.dirty, store.clearAll);
    if (rc != SQLITE_OK) {
        // A file read without writing keeps the cause found as it was read.
        if (!store.readOnly)
            Report(CannotWrite(PrefsFile::Cause(store.file.Path(), rc, store.file.SystemErrno())));
        store.savesUntilRetry = Prefs::kSavesBetweenRetries;
        return false;
    }
    store.dirty.clear();
    store.clearAll = false;
    store.readOnly = false;
    if (!store.problem.empty()) {
        store.problem.clear();
        Log::Warn("settings saved again");
    }
    return true;
}

}  // namespace

bool Prefs::Open(const std::string& file) {
    Close();
    ResetStore();
    std::map<std::string, Value> values;
    int rc = store.file.Open(file, values);
    if (rc != SQLITE_OK && PrefsFile::IsDamage(rc)) {
        store.movedAside = MoveAside(file);
        if (store.movedAside.empty()) {
            store.detached = true;
            return false;
        }
        values.clear();
        rc = store.file.Open(file, values);
    }
    if (rc == SQLITE_OK) {
        store.values = std::move(values);
        return true;
    }
    const std::string cause = PrefsFile::Cause(file, rc, store.file.SystemErrno());
    if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED &&
        store.file.ReadOnly(file, values) == SQLITE_OK) {
        // A full disk or a read-only folder: the player's progress is read, and the changes of
        // this run are saved once the file can take them.
        store.readOnly = true;
        store.values = std::move(values);
        Report(CannotWrite(cause));
        store.savesUntilRetry = kSavesBetweenRetries;
        return true;
    }
    // Busy, locked, unreadable for now: the file keeps what it holds, and this run, which could
    // not see it, must not write over it.
    store.detached = true;
    Report("cannot read settings: " + cause + " (" + file +
           " is kept; the settings of this run are not saved)");
    return false;
}

void Prefs::OpenInMemory() {
    Close();
    ResetStore();
}

void Prefs::Close() {
    if (!SaveNow())
        Log::Error("settings store: closed with unsaved changes: " + store.problem);
    store.file.Close();
}

void Prefs::SetInt(const std::string& key, int value) {
    Write(key, value);
}
int Prefs::GetInt(const std::string& key, int d) {
    return Read<int>(key).value_or(d);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
float Prefs::GetFloat(const std::string& key, float d) {
    return Read<float>(key).value_or(d);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}
std::string Prefs::GetString(const std::string& key, const std::string& d) {
    return Read<std::string>(key).value_or(d);
}
bool Prefs::HasKey(const std::string& key) {
    return store.values.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    store.values.erase(key);
    store.dirty.insert(key);
}

void Prefs::DeleteAll() {
    store.values.clear();
    store.dirty.clear();
    store.clearAll = true;
}

const std::map<std::string, Prefs::Value>& Prefs::All() {
    return store.values;
}
const std::string& Prefs::MovedAsideFile() {
    return store.movedAside;
}

bool Prefs::Save() {
    if (!store.file.IsOpen() && !store.readOnly) {
        if (store.detached)
            return store.dirty.empty() && !store.clearAll;
        // A store in memory only: nothing to write.
        store.dirty.clear();
        store.clearAll = false;
        return true;
    }
    if (store.dirty.empty() && !store.clearAll)
        return true;
    if (store.savesUntilRetry > 0) {
        --store.savesUntilRetry;
        return false;
    }
    return Commit();
}

bool Prefs::SaveNow() {
    store.savesUntilRetry = 0;
    return Save();
}

const std::string& Prefs::SaveProblem() {
    return store.problem;
}

}  // namespace engine
