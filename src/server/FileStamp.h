#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace server {

// A number that changes whenever a file is written or replaced (from its modification time,
// size and inode), or -1 while it is missing: how the server notices that a file it follows
// (faults, clock) must be read again.
inline int64_t FileStamp(const std::string& path) {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0)
        return -1;
    return static_cast<int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec +
           static_cast<int64_t>(s.st_size) * 7 + static_cast<int64_t>(s.st_ino);
}

}  // namespace server
