#pragma once

struct sqlite3_vfs;

// Stands between SQLite and the disk while it lives (it is the default file layer then) and
// plays the faults a real machine has: a full disk, where every write fails, or a read-only
// store, where files open read-only as they do without write permission (root ignores file
// modes, so a test cannot make one with chmod). The two "NoSharedMemory" forms are the same
// where WAL's shared-memory file cannot be made either: a disk too full to make it (ENOSPC) and
// a read-only folder (EACCES).
class FaultyDisk {
  public:
    enum class Fault { None, Full, ReadOnly, FullNoSharedMemory, ReadOnlyNoSharedMemory };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Takes effect for writes from now on, and for files opened from now on.
    void Set(Fault fault);
    // The writes refused so far.
    int RefusedWrites() const;
};
