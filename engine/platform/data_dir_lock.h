#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// An advisory lock on the data directory, held by a process that writes the game's files for as
// long as it lives: two writers would each commit their own cached values of the same keys, and
// purchases made in one would be undone by the other. Readers (a state dump) take no lock.
class DataDirLock {
  public:
    // The lock, or nothing with the reason in `error` when another process holds it or the lock
    // file cannot be made.
    static std::optional<DataDirLock> Acquire(const std::filesystem::path& dir, std::string* error);

    DataDirLock(DataDirLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

  private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

inline constexpr const char* kDataDirLockFileName = "quarnix.lock";

// Warns once (per directory) when the data directory can be read by other users of the machine.
void WarnIfDataDirIsShared(const std::filesystem::path& dir);

}  // namespace engine
