#include "SavedGameMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fizzlebead {

namespace {

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(
        QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// What became of a file the game could not use.
QString WhereTheOldFileIs(const QString& path, const LoadNotice& notice) {
    if (!notice.keptAs.isEmpty())
        return QCoreApplication::translate("SavedGame", "\n\nThe old file is kept as %1.")
            .arg(Quoted(notice.keptAs));
    if (!notice.moveError.isEmpty())
        return QCoreApplication::translate(
                   "SavedGame",
                   "\n\nIt cannot be moved aside to %1: %2. It is left as it is, and this game "
                   "will not be saved.")
            .arg(Quoted(SavedGameBackupPath(path)), notice.moveError);
    return QString();
}

} // namespace

QString LoadMessage(const QString& path, const LoadNotice& notice) {
    switch (notice.kind) {
    case LoadNotice::CreatedMissing:
        return QCoreApplication::translate(
            "SavedGame", "Cannot find a saved game file in the local directory. A new file will be "
                         "created with default settings.");
    case LoadNotice::ResetIncompatible:
        return QCoreApplication::translate(
                   "SavedGame",
                   "The file version of your saved game is incompatible with the program. All "
                   "your saved game data will be reseted.") +
               WhereTheOldFileIs(path, notice);
    case LoadNotice::ReadFailed:
        return QCoreApplication::translate(
                   "SavedGame",
                   "Cannot read the saved game file %1: %2. A new game with default settings "
                   "begins.")
                   .arg(Quoted(path), notice.reason) +
               WhereTheOldFileIs(path, notice);
    case LoadNotice::WriteFailed:
        return QCoreApplication::translate("SavedGame", "Cannot create the saved game file %1: %2.")
            .arg(Quoted(path), notice.reason);
    }
    return QString();
}

QString SaveFailedMessage(const QString& path, const SaveResult& result) {
    if (result.status == SaveResult::KeptOut)
        return QCoreApplication::translate(
                   "SavedGame",
                   "The game was not saved. The file %1 could not be used at start-up and cannot "
                   "be moved aside to %2: %3. It is left as it was.")
            .arg(Quoted(path), Quoted(SavedGameBackupPath(path)), result.error);
    QString text = QCoreApplication::translate("SavedGame", "Cannot save the game to %1: %2.\n\n")
                       .arg(Quoted(path), result.error);
    if (result.previousKept)
        return text +
               QCoreApplication::translate("SavedGame", "The previous saved game is unchanged.");
    if (result.folderMissing)
        return text + QCoreApplication::translate("SavedGame",
                                                  "The folder it belongs in no longer exists.");
    return text + QCoreApplication::translate("SavedGame",
                                              "There is no earlier saved game file in its place.");
}

QString AlreadyRunningMessage(const QString& path) {
    return QCoreApplication::translate(
               "SavedGame",
               "Fizzlebead is already running with the saved game file %1.\n\nOnly one copy at "
               "a time can keep the saved game, so this one closes and leaves the file as it is.")
        .arg(Quoted(path));
}

} // namespace fizzlebead
