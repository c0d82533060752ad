#include "SavedGameHome.h"

#include <cerrno>
#include <cstdlib>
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

// Copies `from` to `to` unless `to` exists, never leaving half a file: the
// copy is made under another name and linked into place, which fails rather
// than replaces.
std::error_code CopyWithoutReplacing(const fs::path& from, const fs::path& to) {
    fs::path partial = to;
    partial += ".copying";
    std::error_code error;
    fs::remove(partial, error);
    if (!fs::copy_file(from, partial, error))
        return error;
    std::error_code result;
    if (::link(partial.c_str(), to.c_str()) != 0 && errno != EEXIST)
        result = LastError();
    fs::remove(partial, error);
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
    const fs::path saved = result.folder / SavedGameFileName;
    std::error_code error;
    if (fs::symlink_status(saved, error).type() != fs::file_type::not_found)
        return result; // there already, or not to be touched: the load step reports on it
    if (home == nullptr || !fs::path(home).is_absolute())
        return result;
    const fs::path left = fs::path(home) / SavedGameFileName;
    if (!fs::is_regular_file(left, error))
        return result;
    if (const std::error_code copyError = CopyWithoutReplacing(left, saved))
        result.error = Describe("cannot copy the saved game into", result.folder, copyError);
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

} // namespace fizzlebead
