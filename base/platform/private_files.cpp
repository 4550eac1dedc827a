/*
 * Writes this user's files so that another user cannot redirect them: ensure_private_directory
 * checks a directory's type, owner and mode, and replace_file writes the bytes to a freshly
 * created sibling and renames it over the target. Both return an error message built from errno,
 * empty on success.
 */
#include "base/platform/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace pannorix {
namespace {

std::string failure(const std::string& what, const std::string& path) {
    // Reads errno, so it must be built before any later call, such as unlink, can overwrite it.
    return what + " " + path + ": " + std::strerror(errno);
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A write interrupted by a signal before any byte is retried; a short write is
            // continued from where it stopped.
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string temporary_sibling(const std::string& path) {
    // Seeded once; a name that is already taken makes the O_EXCL open fail rather than reuse that
    // file.
    static std::mt19937 generator{std::random_device{}()};
    return path + ".tmp" + std::to_string(generator());
}

}  // namespace

std::string ensure_private_directory(const std::string& path) {
    std::error_code error;
    // Its error is ignored: the lstat below reports whatever is still missing.
    std::filesystem::create_directories(path, error);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return failure("Cannot create", path);
    if (!S_ISDIR(info.st_mode)) return "Not a directory: " + path;
    if (info.st_uid != ::getuid()) return "Directory belongs to another user: " + path;
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.c_str(), 0700) != 0)
        return failure("Cannot protect", path);
    return {};
}

std::string replace_file(const std::string& path, std::string_view bytes) {
    const std::string temporary = temporary_sibling(path);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return failure("Cannot write", path);
    const bool written = write_all(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        std::string message = failure("Cannot write", path);
        ::unlink(temporary.c_str());
        return message;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string message = failure("Cannot replace", path);
        ::unlink(temporary.c_str());
        return message;
    }
    return {};
}

}  // namespace pannorix
