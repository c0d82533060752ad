#include "SavedGameHome.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "SavedGameFile.h"

namespace fizzlebead {

namespace fs = std::filesystem;

namespace {

std::string Describe(const std::string& what, const fs::path& path, const std::error_code& error) {
    return what + " " + path.string() + ": " + error.message();
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Makes the folder and every missing folder above it, each readable by the
// player alone.
std::error_code MakeFolders(const fs::path& folder) {
    fs::path partial;
    std::error_code error;
    for (const fs::path& part : folder) {
        partial /= part;
        if (fs::is_directory(partial, error))
            continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return LastError();
    }
    if (!fs::is_directory(folder, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}

// Writes all of the bytes; false with errno set when the system refuses.
bool WriteAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Copies the regular file `from` (never waiting on a named pipe) into the open
// file `to`, and makes it reach the disk.
std::error_code CopyInto(const fs::path& from, int to) {
    const int source = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (source < 0)
        return LastError();
    std::error_code result;
    struct stat opened = {};
    if (::fstat(source, &opened) != 0) {
        result = LastError();
    } else if (!S_ISREG(opened.st_mode)) {
        result = std::make_error_code(std::errc::invalid_argument);
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(source, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || (n > 0 && !WriteAll(to, buffer, n))) {
                result = LastError();
                break;
            }
            if (n == 0) {
                if (::fsync(to) != 0)
                    result = LastError();
                break;
            }
        }
    }
    ::close(source);
    return result;
}

// Puts the finished copy at its name unless a file is there already: a hard
// link where the file system has them, else a rename that replaces nothing.
std::error_code PutInPlace(const fs::path& partial, const fs::path& to) {
    if (::link(partial.c_str(), to.c_str()) == 0 || errno == EEXIST)
        return {};
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return LastError();
    if (::renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ||
        errno == EEXIST)
        return {};
    return LastError();
}

// Copies `from` to `to` unless `to` exists, never leaving half a file nor
// the partial copy behind.
std::error_code CopyWithoutReplacing(const fs::path& from, const fs::path& to) {
    fs::path partial = to;
    partial += ".";
    partial += std::to_string(::getpid());
    partial += ".copying";
    // Only a run of this process number that died can have left it.
    ::unlink(partial.c_str());
    const int fd =
        ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return LastError();
    std::error_code result = CopyInto(from, fd);
    if (::close(fd) != 0 && !result)
        result = LastError();
    if (!result)
        result = PutInPlace(partial, to);
    ::unlink(partial.c_str());
    return result;
}

} // namespace

bool AsksForDataFolder(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] != nullptr && std::string_view(argv[i]) == DataFolderOption)
            return true;
    return false;
}

fs::path DataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "fizzlebead";
    if (home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "fizzlebead";
    return {};
}

DataFolderResult PrepareDataFolder(const char* xdgDataHome, const char* home) {
    DataFolderResult result;
    result.folder = DataFolder(xdgDataHome, home);
    if (result.folder.empty()) {
        result.error = "neither XDG_DATA_HOME nor HOME names a folder";
        return result;
    }
    if (const std::error_code error = MakeFolders(result.folder)) {
        result.error = Describe("cannot make the folder", result.folder, error);
        return result;
    }
    return result;
}

std::string EnterDataFolder() {
    const DataFolderResult prepared =
        PrepareDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!prepared.error.empty())
        return prepared.error;
    std::error_code error;
    fs::current_path(prepared.folder, error);
    if (error)
        return Describe("cannot enter the folder", prepared.folder, error);
    return {};
}

BringOverResult BringOverSavedGame(const fs::path& folder, const char* home) {
    BringOverResult result;
    const fs::path saved = folder / SavedGameFileName;
    std::error_code error;
    if (fs::symlink_status(saved, error).type() != fs::file_type::not_found)
        return result; // there already, or not to be touched: the load step reports on it
    if (home == nullptr || !fs::path(home).is_absolute())
        return result;
    const fs::path left = fs::path(home) / SavedGameFileName;
    if (fs::symlink_status(left, error).type() == fs::file_type::not_found)
        return result;
    result.from = left;
    if (const std::error_code copyError = CopyWithoutReplacing(left, saved))
        result.error = copyError == std::errc::invalid_argument ? "it is not a regular file"
                                                                : copyError.message();
    return result;
}

} // namespace fizzlebead
