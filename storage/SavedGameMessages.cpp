/*
 * Turns the results of loading, saving, locking and bringing over a saved game into translated
 * texts, without showing them or touching a file. Paths pass through one quoting helper, and a
 * load notice may gain a closing sentence on what became of the old file. Values go into a text
 * with a single call of `arg`, which fills the places in one pass, so a "%1" inside a path or
 * reason is not taken for a place. The English literals are the keys of the "SavedGame"
 * translation context: a changed one shows untranslated until the catalogues follow.
 */
#include "SavedGameMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fizzlebead {

namespace {

// Makes a relative path absolute against the current working directory, without resolving links,
// so the player sees the name the game uses and not a link's target.
QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(
        QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// What became of a file the game could not use.
QString WhereTheOldFileIs(const QString& path, const LoadNotice& notice) {
    // Load fills at most one of the two fields: `keptAs` after a move that worked, `moveError`
    // after one that failed.
    if (!notice.keptAs.isEmpty())
        return QCoreApplication::translate("SavedGame", "\n\nThe old file is kept as %1.")
            .arg(Quoted(notice.keptAs));
    if (!notice.moveError.isEmpty())
        return QCoreApplication::translate(
                   "SavedGame",
                   "\n\nIt cannot be moved aside to %1: %2. It is left as it is, and this game "
                   "will not be saved.")
            .arg(Quoted(SavedGameBackupPath(path)), notice.moveError);
    // Nothing was moved, as with an empty file that is simply written over, so the message gets no
    // closing sentence.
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
    // The reason is the system's own, and the closing sentence is added after the places are
    // filled, so its text is never searched for them.
    case LoadNotice::ReadFailed:
        return QCoreApplication::translate(
                   "SavedGame",
                   "Cannot read the saved game file %1: %2. A new game with default settings "
                   "begins.")
                   .arg(Quoted(path), notice.reason) +
               WhereTheOldFileIs(path, notice);
    // Can follow another notice of the same load, which has already told where the old file is;
    // this one carries no such fields.
    case LoadNotice::WriteFailed:
        return QCoreApplication::translate("SavedGame", "Cannot create the saved game file %1: %2.")
            .arg(Quoted(path), notice.reason);
    }
    // Reached only by a kind without a case above, which gives an empty text.
    return QString();
}

// The order of the tests matters, since a result can have several marks set. A write that fails
// because the folder vanished may carry both `folderMissing` and an error; the folder is tested
// first, as it explains the failure better than the bare error.
QString SaveFailedMessage(const QString& path, const SaveResult& result) {
    // Here the error is the one from the failed move at start-up, which the store repeats at each
    // save.
    if (result.status == SaveResult::KeptOut)
        return QCoreApplication::translate(
                   "SavedGame",
                   "The game was not saved. The file %1 could not be used at start-up and cannot "
                   "be moved aside to %2: %3. It is left as it was.")
            .arg(Quoted(path), Quoted(SavedGameBackupPath(path)), result.error);
    if (result.folderMissing)
        return QCoreApplication::translate(
                   "SavedGame", "Cannot save the game to %1: the folder %2 no longer exists.")
            .arg(Quoted(path), Quoted(QFileInfo(path).absolutePath()));
    if (result.folderReplaced)
        return QCoreApplication::translate(
                   "SavedGame",
                   "Cannot save the game to %1: the folder %2 is no longer the one the game "
                   "started in. It was moved or replaced while the game ran, and what is there "
                   "now is left as it is.")
            .arg(Quoted(path), Quoted(QFileInfo(path).absolutePath()));
    if (result.inTheWay)
        return QCoreApplication::translate(
                   "SavedGame",
                   "Cannot save the game to %1: something that is not this game's saved game took "
                   "its place and cannot be moved aside to %2: %3. It is left as it is.")
            .arg(Quoted(path), Quoted(SavedGameBackupPath(path)), result.error);
    // The general case: the error comes first, then whether a regular file was still at the target
    // after the failed write.
    QString text = QCoreApplication::translate("SavedGame", "Cannot save the game to %1: %2.\n\n")
                       .arg(Quoted(path), result.error);
    if (result.previousKept)
        return text +
               QCoreApplication::translate("SavedGame", "The previous saved game is unchanged.");
    return text + QCoreApplication::translate("SavedGame",
                                              "There is no earlier saved game file in its place.");
}

// For a result whose `keptAs` is filled. Write sets it in the round that moves the intruder and
// carries it into the later round that saves.
QString MovedAsideMessage(const QString& path, const SaveResult& result) {
    return QCoreApplication::translate(
               "SavedGame", "Something that is not this game's saved game had taken the place of "
                            "%1. It is kept as %2, and the game is saved in a new file.")
        .arg(Quoted(path), Quoted(result.keptAs));
}

QString AlreadyRunningMessage(const QString& path) {
    return QCoreApplication::translate(
               "SavedGame",
               "Fizzlebead is already running with the saved game file %1.\n\nOnly one copy at "
               "a time can keep the saved game, so this one closes and leaves the file as it is.")
        .arg(Quoted(path));
}

// The reason is put before a full stop, so it should end without one. The text of
// SavedGameLock::Unlockable fits, even where it joins two folders with "; ".
QString NoLockMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "SavedGame",
               "Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: "
               "%2.\n\nThe game goes on. If another copy runs on the same file, the one that "
               "closes last keeps its game and the other's is lost.")
        .arg(Quoted(path), reason);
}

// Takes the working folder because a failed EnterDataFolder leaves that folder as it was.
QString DataFolderFailedMessage(const QString& reason, const QString& workingFolder) {
    return QCoreApplication::translate("SavedGame",
                                       "Fizzlebead cannot keep its saved game in its data folder: "
                                       "%1.\n\nThis time the saved game file is the one in %2.")
        .arg(reason, Quoted(workingFolder));
}

// The promise that the file is unchanged rests on BringOverSavedGame opening it for reading only.
QString BringOverFailedMessage(const QString& from, const QString& folder, const QString& reason) {
    return QCoreApplication::translate(
               "SavedGame",
               "Cannot bring the saved game file %1 into the data folder %2: %3.\n\nThe file is "
               "left where it is, unchanged, and a new game begins in the data folder.")
        .arg(Quoted(from), Quoted(folder), reason);
}

QString CompanionSaveFailedMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "SavedGame", "Cannot keep the game's additional data in %1: %2. What is there is "
                            "left as it is; the saved game is not affected.")
        .arg(Quoted(path), reason);
}

} // namespace fizzlebead
