/*
 * Puts a wrapper layer between SQLite and its default file layer so that a test can switch disk
 * faults on and off. The constructor copies the default layer, replaces its open method and
 * registers the copy as the new default. From then on Open pairs each file with a real one, and
 * the methods in kMethods forward to that real file unless the current fault says otherwise.
 * Fault, counter and layer are globals shared by the whole process, so only one FaultyDisk may
 * live at a time.
 */
#include "support/FaultyDisk.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {

FaultyDisk::Fault fault = FaultyDisk::Fault::None;
int refused = 0;
sqlite3_vfs* real = nullptr;
// SQLite keeps the pointer it is given at registration, so the layer needs static storage.
sqlite3_vfs faulty;

// A file of the faulty layer: the real file follows it in the same block.
struct File {
    // Must stay first: SQLite only knows a sqlite3_file*, which the methods cast back to File*.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

int Close(sqlite3_file* f) {
    int rc = Real(f)->pMethods->xClose(Real(f));
    f->pMethods = nullptr;
    return rc;
}
int ReadAt(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), buf, n, at);
}
bool Full() {
    return fault == FaultyDisk::Fault::Full || fault == FaultyDisk::Fault::FullNoSharedMemory;
}
bool ReadOnly() {
    return fault == FaultyDisk::Fault::ReadOnly ||
           fault == FaultyDisk::Fault::ReadOnlyNoSharedMemory;
}

// A refused write never reaches the real file, so its old content stays; truncating and syncing
// still work on a full disk.
int WriteAt(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    if (Full()) {
        ++refused;
        return SQLITE_FULL;
    }
    return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // The shared-memory file cannot be made: the system's error is what the real layer reports.
    if (fault == FaultyDisk::Fault::FullNoSharedMemory ||
        fault == FaultyDisk::Fault::ReadOnlyNoSharedMemory) {
        // No system call fails on this path, so errno has to be set by hand.
        errno = fault == FaultyDisk::Fault::FullNoSharedMemory ? ENOSPC : EACCES;
        return SQLITE_IOERR_SHMOPEN;
    }
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Version 2 methods: no memory-mapped reads, so that every write goes through WriteAt.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     ReadAt,
                                     WriteAt,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Only the main database loses its write flags; journal and WAL files open as asked. READWRITE
    // | CREATE becomes READONLY, for example.
    if (ReadOnly() && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    int rc = real->xOpen(real, name, file->real, flags, outFlags);
    // SQLite calls xClose on any file whose pMethods is set, even after a failed open, so this
    // mirrors whether the real file needs closing.
    f->pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    // Looked up before registering; afterwards the default would be the faulty layer itself and
    // Open would call itself without end.
    real = sqlite3_vfs_find(nullptr);
    faulty = *real;
    faulty.zName = "faulty-disk";
    // SQLite allocates this many bytes per file: the wrapper, then the real file that Open places
    // at file + 1.
    faulty.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    faulty.xOpen = Open;
    fault = Fault::None;
    refused = 0;
    sqlite3_vfs_register(&faulty, 1);
}

// Unregistering makes the previous default layer the default again.
FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&faulty);
    fault = Fault::None;
}

// A full disk hits files already open at their next write, while a read-only fault leaves them
// writable.
void FaultyDisk::Set(Fault f) {
    fault = f;
}

int FaultyDisk::RefusedWrites() const {
    return refused;
}
