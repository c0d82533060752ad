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

#include "SavedGameFixtures.h"
#include "SavedGameStore.h"

namespace fizzlebead {
namespace {

using fixtures::SampleGame;

constexpr ScreenSize Screen{1920, 1080};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray SavedBytes(const GameState& state, WindowPlace place = {}) {
    const SavedGameBytes bytes = EncodeSavedGame(state, place, Screen);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A fresh default game as start-up leaves it.
void ExpectNewStandardGame(const GameState& state) {
    EXPECT_EQ(state.GameVars[CurrentStyle], Standard);
    EXPECT_EQ(state.GameVars[NextStyle], Standard);
    EXPECT_EQ(state.RowsInPlay, FullRows);
    EXPECT_EQ(state.Score, 0);
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= FullRows; ++row)
            ASSERT_TRUE(state.Board[column][row] >= 1 && state.Board[column][row] <= 5);
    for (int slot : {PlaySounds, ConfirmEndGame, DecimalAverages, DisplayBursts})
        EXPECT_EQ(state.GameVars[slot], 1) << slot;
    EXPECT_EQ(state.GameVars[GuestMode], 0);
    EXPECT_EQ(state.GameVars[GuestGame], 0);
    for (int slot = GamesPlayed(1); slot <= HighScore(4); ++slot)
        EXPECT_EQ(state.GameVars[slot], 0) << slot;
    EXPECT_EQ(state.GameVars[GameInProgress], 1);
    EXPECT_EQ(state.QueueHead, 1);
    for (int position = 1; position <= QueuePositions; ++position)
        EXPECT_TRUE(fixtures::IsRefilledColumn(state.ColumnQueue[position])) << position;
}

// Runs the load step, recording each notice and whether the file was there
// when it came.
struct Load {
    struct Notice {
        LoadNotice notice;
        QString error;
        QByteArray fileThen;
        bool existedThen;
    };
    std::vector<Notice> notices;
    LoadReport report;
    GameState state;

    Load(const QString& path, uint64_t seed = 1) {
        SeededRandom random(seed);
        state.Score = 777; // left over from before: must not survive
        report = LoadSavedGame(
            path, random, Screen, state, [&](LoadNotice notice, const QString& error) {
                notices.push_back({notice, error, ReadAll(path), QFileInfo::exists(path)});
            });
    }
};

class SavedGameStore : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("Fizzlebe.svg");
};

TEST_F(SavedGameStore, MissingFileIsCreatedWithTheNewGame) {
    ASSERT_TRUE(dir.isValid());
    const Load load(path);

    ASSERT_EQ(load.notices.size(), 1u);
    EXPECT_EQ(load.notices[0].notice, LoadNotice::CreatedMissing);
    EXPECT_TRUE(load.notices[0].error.isEmpty());
    EXPECT_FALSE(load.notices[0].existedThen);
    EXPECT_EQ(load.report.notice, LoadNotice::CreatedMissing);
    EXPECT_EQ(load.report.place.Left, 0);
    EXPECT_EQ(load.report.place.Top, 0);
    ExpectNewStandardGame(load.state);

    // The board on the screen is the one dealt into the new file.
    const QByteArray file = ReadAll(path);
    ASSERT_EQ(file.size(), 296);
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= FullRows; ++row)
            EXPECT_EQ(file[7 + 12 * (column - 1) + (row - 1)], load.state.Board[column][row]);
}

TEST_F(SavedGameStore, IncompatibleFileIsResetBeforeReading) {
    QByteArray version2 = SavedBytes(SampleGame(Continuous));
    version2[0] = 2;
    const std::pair<const char*, QByteArray> cases[] = {
        {"version 2", version2}, {"empty", QByteArray()}, {"version 0", QByteArray(296, '\0')}};

    for (const auto& [name, old] : cases) {
        SCOPED_TRACE(name);
        WriteAll(path, old);
        const Load load(path);

        ASSERT_EQ(load.notices.size(), 1u);
        EXPECT_EQ(load.notices[0].notice, LoadNotice::ResetIncompatible);
        EXPECT_EQ(load.notices[0].fileThen, old); // told before the file is replaced
        ExpectNewStandardGame(load.state);
        const QByteArray file = ReadAll(path);
        ASSERT_EQ(file.size(), 296);
        EXPECT_EQ(file[0], 1);
    }
}

TEST_F(SavedGameStore, SavedGameComesBackAsItWas) {
    GameState saved = SampleGame(MegaShift);
    saved.QueueHead = 3;
    LoadPreview(saved);
    ASSERT_TRUE(SaveGame(path, saved, {.Left = 640, .Top = 480}, Screen).ok);

    const Load load(path);
    EXPECT_TRUE(load.notices.empty());
    EXPECT_EQ(load.report.notice, LoadNotice::None);
    EXPECT_EQ(load.report.place.Left, 640);
    EXPECT_EQ(load.report.place.Top, 480);
    EXPECT_EQ(load.state.Score, saved.Score);
    for (int slot = 1; slot <= CurrentStyle; ++slot)
        EXPECT_EQ(load.state.GameVars[slot], saved.GameVars[slot]) << slot;
    EXPECT_EQ(load.state.PreviewColumn, saved.PreviewColumn);
    EXPECT_EQ(load.state.RowsInPlay, FedRows);
    EXPECT_EQ(load.state.GameVars[GameInProgress], 1);
}

// Only the two reset messages may lead to writing over a file at load.
TEST_F(SavedGameStore, ReadableFilesAreNeverRewrittenAtLoad) {
    const QByteArray full = SavedBytes(SampleGame(Shifter));
    const std::pair<const char*, QByteArray> cases[] = {
        {"full", full},
        {"version byte alone", QByteArray(1, '\1')},
        {"cut short", full.left(200)},
        {"longer than a saved game", full + QByteArray(1000, '\x1A')},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        WriteAll(path, content);
        const Load load(path);
        EXPECT_TRUE(load.notices.empty());
        EXPECT_EQ(ReadAll(path), content);
        EXPECT_EQ(load.state.GameVars[GameInProgress], 1);
    }
}

TEST_F(SavedGameStore, UnreadableFileGivesADefaultGameAndIsLeftAlone) {
    // A directory of the file's name: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Fizzlebe.svg"));
    WriteAll(path + "/keep", "player's data");

    const Load load(path);
    ASSERT_EQ(load.notices.size(), 1u);
    EXPECT_EQ(load.notices[0].notice, LoadNotice::ReadFailed);
    EXPECT_FALSE(load.notices[0].error.isEmpty());
    EXPECT_EQ(load.report.notice, LoadNotice::ReadFailed);
    EXPECT_EQ(load.report.error, load.notices[0].error);
    ExpectNewStandardGame(load.state);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(ReadAll(path + "/keep"), "player's data");
}

// Ways to make writing fail. Root can write into a read-only directory, so
// that one is checked with a real attempt; a file-size limit stops root too.
class WriteFailure {
public:
    virtual ~WriteFailure() = default;
};

class ReadOnlyDirectory : public WriteFailure {
public:
    explicit ReadOnlyDirectory(QString dir) : dir_(std::move(dir)) {
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyDirectory() override {
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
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
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() override {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

enum class FailureKind { ReadOnlyDirectory, FileSizeLimit };

class SavedGameWriteFailure : public SavedGameStore,
                              public ::testing::WithParamInterface<FailureKind> {
protected:
    // Makes writing fail, or skips the test when it cannot be made to.
    std::unique_ptr<WriteFailure> Break() {
        if (GetParam() == FailureKind::FileSizeLimit)
            return std::make_unique<FileSizeLimit>();
        auto readOnly = std::make_unique<ReadOnlyDirectory>(dir.path());
        if (!readOnly->Holds())
            return nullptr;
        return readOnly;
    }
};

TEST_P(SavedGameWriteFailure, FailedSaveLeavesTheOldFile) {
    const QByteArray old = SavedBytes(SampleGame(Continuous), {.Left = 5, .Top = 6});
    WriteAll(path, old);
    auto failure = Break();
    if (!failure)
        GTEST_SKIP() << "this user can write into a read-only directory";

    const FileWriteResult result = SaveGame(path, SampleGame(Standard), {}, Screen);
    failure.reset();

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Fizzlebe.svg"});
}

TEST_P(SavedGameWriteFailure, UnwritableNewFileStillGivesAGame) {
    auto failure = Break();
    if (!failure)
        GTEST_SKIP() << "this user can write into a read-only directory";
    const Load load(path);
    failure.reset();

    ASSERT_EQ(load.notices.size(), 2u);
    EXPECT_EQ(load.notices[0].notice, LoadNotice::CreatedMissing);
    EXPECT_EQ(load.notices[1].notice, LoadNotice::WriteFailed);
    EXPECT_FALSE(load.notices[1].error.isEmpty());
    EXPECT_EQ(load.report.notice, LoadNotice::WriteFailed);
    ExpectNewStandardGame(load.state);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, SavedGameWriteFailure,
                         ::testing::Values(FailureKind::ReadOnlyDirectory,
                                           FailureKind::FileSizeLimit),
                         [](const auto& info) {
                             return info.param == FailureKind::ReadOnlyDirectory
                                        ? "ReadOnlyDirectory"
                                        : "FileSizeLimit";
                         });

} // namespace
} // namespace fizzlebead
