#include "SavedGameHome.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "FolderFiles.h"
#include "SavedGameFile.h"

namespace fizzlebead {

namespace fs = std::filesystem;

namespace {

// A reason in the player's language.
std::string Tr(const char* text) {
    return QCoreApplication::translate("SavedGame", text).toStdString();
}

std::string Describe(const char* what, const fs::path& path, const std::error_code& error) {
    return QCoreApplication::translate("SavedGame", what)
        .arg(QFile::decodeName(path.c_str()), QString::fromStdString(error.message()))
        .toStdString();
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
        result.error =
            Tr(QT_TRANSLATE_NOOP("SavedGame", "neither XDG_DATA_HOME nor HOME names a folder"));
        return result;
    }
    if (const std::error_code error = MakeFolders(result.folder)) {
        result.error = Describe(QT_TRANSLATE_NOOP("SavedGame", "cannot make the folder %1: %2"),
                                result.folder, error);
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
        return Describe(QT_TRANSLATE_NOOP("SavedGame", "cannot enter the folder %1: %2"),
                        prepared.folder, error);
    return {};
}

BringOverResult BringOverSavedGame(const fs::path& folder, const char* home) {
    BringOverResult result;
    const QByteArray name(SavedGameFileName);
    const OpenFolder into(QFile::decodeName(folder.c_str()));
    if (!into.IsOpen() || LookAt(into.fd(), name).exists)
        return result; // there already, or not to be touched: the load step reports on it
    if (home == nullptr || !fs::path(home).is_absolute())
        return result;
    const OpenFolder from(QFile::decodeName(home));
    if (!from.IsOpen() || !LookAt(from.fd(), name).exists)
        return result;
    result.from = fs::path(home) / SavedGameFileName;
    // No more than a saved game can be is read: a longer file is another
    // program's, as the load step would find.
    const FolderReadResult read = ReadInFolder(from.fd(), name, SavedGameReadLimit, true);
    if (read.status != FolderReadResult::Read) {
        result.error = read.status == FolderReadResult::Missing ? SystemReason(ENOENT).toStdString()
                                                                : read.error.toStdString();
        return result;
    }
    if (read.bytes.size() >= SavedGameReadLimit) {
        result.error = Tr(QT_TRANSLATE_NOOP("SavedGame", "it is longer than a saved game"));
        return result;
    }
    // Whole or not at all, and never over a file that came meanwhile.
    const FolderWriteResult written = WriteInFolder(into.fd(), name, read.bytes, FileIdentity{});
    if (!written.ok && !written.replaced)
        result.error = written.error.toStdString();
    return result;
}

} // namespace fizzlebead
