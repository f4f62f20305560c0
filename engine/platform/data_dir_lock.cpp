/*
 * Guards the data directory with an flock on a file inside it and warns when other users have
 * access to the directory. Acquire tries the lock once without waiting; the returned object owns
 * the descriptor, and the lock lasts until that is closed. The file stays behind, since only the
 * lock on it counts.
 */
#include "engine/platform/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/log.h"

namespace engine {

std::optional<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dir, std::string* error) {
    const std::filesystem::path file = dir / kDataDirLockFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (error)
            *error = why == EWOULDBLOCK ? "another quarnix process is using " + dir.string()
                                        : "cannot lock " + file.string() + ": " + std::strerror(why);
        return std::nullopt;
    }
    return DataDirLock(fd);
}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

void WarnIfDataDirIsShared(const std::filesystem::path& dir) {
    static std::mutex mutex;
    static std::set<std::string> warned;
    struct stat info {};
    // Any group or other permission bit counts: 0750 leaves 0050 and goes on to the warning, 0700
    // leaves 0 and returns.
    if (::stat(dir.c_str(), &info) != 0 || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
    std::lock_guard lock(mutex);
    if (!warned.insert(dir.string()).second) return;
    LogWarning("the data directory " + dir.string() +
               " can be read by other users of this machine; `chmod 700` it to keep the game's files private");
}

}  // namespace engine
