/*
 * Replaces files in one step and reads them whole, on plain POSIX calls. A write goes through a
 * temporary sibling in a fixed order: write, flush, close, rename, then flush the directory. The
 * target's name is untouched until the rename, so a failure before it leaves the old contents in
 * place.
 */
#include "engine/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/log.h"

namespace engine {
namespace {

void LogFileError(std::string_view what, const std::filesystem::path& path, int error) {
    LogWarning(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        // write may take only part of the data; the loop drops that part and goes on with the
        // rest. An interrupted call is simply repeated.
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is an entry in the directory, which needs its own flush to survive a power loss.
// Errors are ignored, as the new contents are already in place.
void SyncDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which means the current directory.
    int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // O_TRUNC discards what an interrupted earlier write may have left under this name.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        LogFileError("could not create", temporary, errno);
        return false;
    }
    int error = 0;
    // The flush must come before the rename, or a crash could leave the new name on data that
    // never reached the disk.
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno;
    // Only the first error is kept, since a later one would hide the cause.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        LogFileError("could not write", path, error);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(path.parent_path());
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that does not exist is an ordinary answer, so it is not logged.
        if (errno != ENOENT) LogFileError("could not open", path, errno);
        return std::nullopt;
    }
    // A directory or a device in the file's place is a failed read, not something to stream.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        LogWarning("could not read " + path.string() + ": not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            LogFileError("could not read", path, errno);
            ::close(fd);
            // What was read so far is dropped, so a caller never mistakes a partial file for a
            // whole one.
            return std::nullopt;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return contents;
}

}  // namespace engine
