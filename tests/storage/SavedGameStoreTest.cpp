// Loading the saved game at start-up and saving it at shutdown, on real files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <utility>
#include <vector>

#include "SavedGameDisk.h"
#include "SavedGameMessages.h"

namespace fizzlebead {
namespace {

using namespace fixtures;

TEST_F(SavedGameStoreTest, MissingFileIsCreatedWithTheNewGame) {
    ASSERT_TRUE(dir.isValid());
    const Load load(path);

    ASSERT_EQ(load.notices.size(), 1u);
    EXPECT_EQ(load.notices[0].notice.kind, LoadNotice::CreatedMissing);
    EXPECT_TRUE(load.notices[0].notice.reason.isEmpty());
    // The player is told before the file is created, so nothing was at the path at that moment.
    EXPECT_FALSE(load.notices[0].existedThen);
    EXPECT_EQ(load.place.Left, 0);
    EXPECT_EQ(load.place.Top, 0);
    ExpectNewStandardGame(load.state);

    // The board on the screen is the one dealt into the new file.
    const QByteArray file = ReadAll(path);
    // The board is stored column by column from offset 7, with 12 bytes to a column. Column 1, row
    // 1 is at 7 and column 2, row 3 at 7 + 12 + 2 = 21.
    ASSERT_EQ(file.size(), 296);
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= FullRows; ++row)
            EXPECT_EQ(file[7 + 12 * (column - 1) + (row - 1)],
                      load.state.position.board[column][row]);
}

// The old file is kept aside, then the player is told, then the default file
// is written; an empty file holds nothing to keep.
TEST_F(SavedGameStoreTest, IncompatibleFileIsResetBeforeReading) {
    // Byte 0 holds the version. The rest stays a valid saved game, so the version alone makes this
    // file incompatible.
    QByteArray version2 = SavedBytes(SampleGame(Continuous));
    version2[0] = 2;
    struct Case {
        const char* name;
        QByteArray old;
        bool kept;
    };
    // A saved game has 296 bytes, so this one has 1296, and its first 297 make the case that is
    // one byte too long.
    const QByteArray longer = SavedBytes(SampleGame(Standard)) + QByteArray(1000, '\x1A');
    const Case cases[] = {{"version 2", version2, true},
                          {"empty", QByteArray(), false},
                          {"version 0", QByteArray(296, '\0'), true},
                          {"longer than a saved game", longer, true},
                          {"one byte too long", longer.left(297), true}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the backup from the case before would still be there when the empty file
        // is checked for leaving none.
        QFile::remove(backup);
        WriteAll(path, c.old);
        const Load load(path);

        ASSERT_EQ(load.notices.size(), 1u);
        EXPECT_EQ(load.notices[0].notice.kind, LoadNotice::ResetIncompatible);
        EXPECT_EQ(load.notices[0].notice.keptAs, c.kept ? backup : QString());
        // Told before the default file is written.
        EXPECT_EQ(load.notices[0].existedThen, !c.kept);
        // A file that is kept has already been moved when the notice comes, so nothing can be read
        // at its path. The empty file is still in its place, but its content is empty as well.
        EXPECT_EQ(load.notices[0].fileThen, c.kept ? QByteArray() : c.old);
        EXPECT_EQ(QFileInfo::exists(backup), c.kept);
        if (c.kept) {
            EXPECT_EQ(ReadAll(backup), c.old);
        }
        ExpectNewStandardGame(load.state);
        const QByteArray file = ReadAll(path);
        ASSERT_EQ(file.size(), 296);
        EXPECT_EQ(file[0], 1);
    }
}

TEST_F(SavedGameStoreTest, SavedGameComesBackAsItWas) {
    GameState saved = SampleGame(MegaShift);
    saved.position.queueHead = 3;
    LoadPreview(saved);
    // This store saves without having loaded anything, and no file exists yet. The Load below
    // starts from the path alone, so what it finds must have come from the disk.
    ASSERT_EQ(SavedGameStore(path).Save(saved, {.Left = 640, .Top = 480}, Screen).status,
              SaveResult::Saved);

    const Load load(path);
    EXPECT_TRUE(load.notices.empty());
    EXPECT_EQ(load.place.Left, 640);
    EXPECT_EQ(load.place.Top, 480);
    EXPECT_EQ(load.state.position.score, saved.position.score);
    EXPECT_EQ(load.state.statistics, saved.statistics);
    EXPECT_EQ(load.state.preferences, saved.preferences);
    EXPECT_EQ(load.state.game.style, saved.game.style);
    EXPECT_EQ(load.state.game.guest, saved.game.guest);
    EXPECT_EQ(load.state.position.preview, saved.position.preview);
    EXPECT_EQ(load.state.position.rowsInPlay, FedRows);
    EXPECT_EQ(load.state.game.inProgress, 1);
}

// Only the two reset messages may lead to writing over a file at load.
TEST_F(SavedGameStoreTest, ReadableFilesAreNeverRewrittenAtLoad) {
    const QByteArray full = SavedBytes(SampleGame(Shifter));
    // The lengths are 296, 1 and 200 bytes, each beginning with version 1. A short file is read as
    // far as it goes and not reset, unlike an empty one, which has no version byte.
    const std::pair<const char*, QByteArray> cases[] = {
        {"full", full},
        {"version byte alone", QByteArray(1, '\1')},
        {"cut short", full.left(200)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        WriteAll(path, content);
        const Load load(path);
        EXPECT_TRUE(load.notices.empty());
        EXPECT_EQ(ReadAll(path), content);
        EXPECT_FALSE(QFileInfo::exists(backup));
        EXPECT_EQ(load.state.game.inProgress, 1);
    }
}

// Ways to make writing fail. Root can write into a read-only directory, so
// that one is checked with a real attempt; a file-size limit stops root too.
class WriteFailure {
public:
    // Break() hands out the derived objects through this base. Their destructors make writing
    // possible again, so the destructor has to be virtual for that to happen.
    virtual ~WriteFailure() = default;
};

class ReadOnlyDirectory : public WriteFailure {
public:
    // Reading and searching stay allowed, so existing files can still be opened and listed, but no
    // name can be created, renamed or removed in the folder.
    explicit ReadOnlyDirectory(QString dir) : dir_(std::move(dir)) {
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Write permission must come back before the temporary folder is cleared, or its files could
    // not be removed.
    ~ReadOnlyDirectory() override {
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Tries to create a file, which tells whether the permissions bind this user. When it works,
    // the probe file is removed again so that it does not appear in later listings.
    bool Holds() const {
        QFile probe(dir_ + "/probe");
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString dir_;
};

// Every write past the first 100 bytes of a file fails, as on a full disk.
class FileSizeLimit : public WriteFailure {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Going over the limit raises SIGXFSZ, which by default ends the process. It is ignored
        // before the limit is set, so that the write fails with an error instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor can
        // raise the soft limit again without special rights. At 100 bytes, a saved game of 296
        // cannot be written whole.
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() override {
        // The limit goes back before the signal handler does, so the default action is not in
        // force while the low limit still is.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

enum class FailureKind { ReadOnlyDirectory, FileSizeLimit };

class SavedGameWriteFailure : public SavedGameStoreTest,
                              public ::testing::WithParamInterface<FailureKind> {
protected:
    // Makes writing fail, or skips the test when it cannot be made to.
    std::unique_ptr<WriteFailure> Break() {
        if (GetParam() == FailureKind::FileSizeLimit)
            return std::make_unique<FileSizeLimit>();
        auto readOnly = std::make_unique<ReadOnlyDirectory>(dir.path());
        // Returning null here also destroys readOnly, which gives the folder its permissions back.
        // The caller must check for null and skip.
        if (!readOnly->Holds())
            return nullptr;
        return readOnly;
    }
};

TEST_P(SavedGameWriteFailure, FailedSaveLeavesTheOldFile) {
    // Style and place differ from those saved below, so even a partly overwritten file would not
    // compare equal.
    const QByteArray old = SavedBytes(SampleGame(Continuous), {.Left = 5, .Top = 6});
    WriteAll(path, old);
    auto failure = Break();
    if (!failure)
        GTEST_SKIP() << "this user can write into a read-only directory";

    const SaveResult result = SavedGameStore(path).Save(SampleGame(Standard), {}, Screen);
    // The failure is undone before the checks. The size limit holds for the whole process and
    // would also cut off test output that goes to a file.
    failure.reset();

    EXPECT_EQ(result.status, SaveResult::Failed);
    EXPECT_TRUE(result.previousKept);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(ReadAll(path), old);
    // The saved game must be the only file in the folder, so a failed save has to clear away any
    // unfinished file of its own.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QString::fromLatin1(SavedGameFileName)});
}

TEST_P(SavedGameWriteFailure, FailedFirstSaveSaysThereWasNoFile) {
    SavedGameStore store(path);
    auto failure = Break();
    if (!failure)
        GTEST_SKIP() << "this user can write into a read-only directory";
    const SaveResult result = store.Save(SampleGame(Standard), {}, Screen);
    failure.reset();

    EXPECT_EQ(result.status, SaveResult::Failed);
    EXPECT_FALSE(result.previousKept);
    // The folder is there and merely refuses the write, which is reported differently from a
    // folder that has gone.
    EXPECT_FALSE(result.folderMissing);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_P(SavedGameWriteFailure, UnwritableNewFileStillGivesAGame) {
    auto failure = Break();
    if (!failure)
        GTEST_SKIP() << "this user can write into a read-only directory";
    const Load load(path);
    failure.reset();

    // The notices come in the order of events: first that the file is missing, then that the new
    // one could not be written. The player still gets a new game.
    ASSERT_EQ(load.notices.size(), 2u);
    EXPECT_EQ(load.notices[0].notice.kind, LoadNotice::CreatedMissing);
    EXPECT_EQ(load.notices[1].notice.kind, LoadNotice::WriteFailed);
    EXPECT_FALSE(load.notices[1].notice.reason.isEmpty());
    ExpectNewStandardGame(load.state);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The game was started in the folder, which then went: the box names the
// whole path and says the folder is gone, whatever the working directory.
TEST_F(SavedGameStoreTest, SaveIntoAVanishedFolderSaysSo) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
    // The working directory is shared by the whole test program, so it is put back right after the
    // save, before an assertion can leave the test.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.filePath("gone")));
    // The relative name has to be turned into a full path during the load. By the time of the save
    // the working directory no longer exists, and the message is still expected to name the whole
    // path.
    Load load(QString::fromLatin1(SavedGameFileName)); // relative, as the game names it
    ASSERT_TRUE(QDir(dir.filePath("gone")).removeRecursively());

    const SaveResult result = load.store.Save(SampleGame(Standard), {}, Screen);
    QDir::setCurrent(before);

    EXPECT_EQ(result.status, SaveResult::Failed);
    EXPECT_FALSE(result.previousKept);
    EXPECT_TRUE(result.folderMissing);
    EXPECT_EQ(SaveFailedMessage(load.store.path(), result),
              QStringLiteral("Cannot save the game to \"%1/Fizzlebe.svg\": the folder \"%1\" no "
                             "longer exists.")
                  .arg(dir.filePath("gone")));
    // The save must not create the folder anew.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
}

INSTANTIATE_TEST_SUITE_P(Ways, SavedGameWriteFailure,
                         ::testing::Values(FailureKind::ReadOnlyDirectory,
                                           FailureKind::FileSizeLimit),
                         [](const auto& info) {
                             // These names end the tests' full names in place of the index 0 or 1,
                             // so a failure shows which way of breaking was in use.
                             return info.param == FailureKind::ReadOnlyDirectory
                                        ? "ReadOnlyDirectory"
                                        : "FileSizeLimit";
                         });

} // namespace
} // namespace fizzlebead
