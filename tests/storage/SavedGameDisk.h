// Saved games on a real disk for the store's tests: a scratch folder, files
// written and read back, and the load step with every notice recorded
// together with what was on disk when it came.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "SavedGameFixtures.h"
#include "SavedGameStore.h"

namespace fizzlebead::fixtures {

constexpr ScreenSize Screen{1920, 1080};

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Everything in a folder, each name with its content (a link with what it
// says), to compare before and after.
inline QStringList Contents(const QString& folder) {
    QStringList contents;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            contents << entry.fileName() + " -> " + entry.symLinkTarget();
        else if (entry.isDir())
            contents << entry.fileName() + "/ " + Contents(entry.filePath()).join(", ");
        else if (entry.isFile())
            contents << entry.fileName() + ": " +
                            QString::fromLatin1(ReadAll(entry.filePath()).toHex());
        else
            contents << entry.fileName() + " (not a file)";
    }
    return contents;
}

inline QByteArray SavedBytes(const GameState& state, WindowPlace place = {}) {
    const SavedGameBytes bytes = EncodeSavedGame(state, place, Screen);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A fresh default game as start-up leaves it.
inline void ExpectNewStandardGame(const GameState& state) {
    EXPECT_EQ(state.game.style, Standard);
    EXPECT_EQ(state.preferences.nextStyle, Standard);
    EXPECT_EQ(state.position.rowsInPlay, FullRows);
    EXPECT_EQ(state.position.score, 0);
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= FullRows; ++row)
            ASSERT_TRUE(state.position.board[column][row] >= 1 &&
                        state.position.board[column][row] <= 5);
    EXPECT_TRUE(state.preferences.playSounds);
    EXPECT_TRUE(state.preferences.confirmEndGame);
    EXPECT_TRUE(state.preferences.decimalAverages);
    EXPECT_TRUE(state.preferences.displayBursts);
    EXPECT_EQ(state.preferences.guestMode, 0);
    EXPECT_EQ(state.game.guest, 0);
    EXPECT_EQ(state.statistics, Statistics{});
    EXPECT_EQ(state.game.inProgress, 1);
    EXPECT_EQ(state.position.queueHead, 1);
    for (int position = 1; position <= QueuePositions; ++position)
        EXPECT_TRUE(IsRefilledColumn(state.position.queue[position])) << position;
}

// Runs the load step of a store on the path, recording each notice and the
// file as it was when the notice came.
struct Load {
    struct Notice {
        LoadNotice notice;
        QByteArray fileThen;
        bool existedThen;
    };
    SavedGameStore store;
    std::vector<Notice> notices;
    WindowPlace place;
    GameState state;

    explicit Load(const QString& path, uint64_t seed = 1) : store(path) {
        SeededRandom random(seed);
        state.position.score = 777; // left over from before: must not survive
        place = store.Load(random, Screen, state, [&](const LoadNotice& notice) {
            notices.push_back({notice, ReadAll(path), QFileInfo::exists(path)});
        });
    }
};

// A scratch folder for the saved game and its backup.
struct ScratchFolder {
    QTemporaryDir dir;
    QString path = dir.filePath(QString::fromLatin1(SavedGameFileName));
    QString backup = path + QLatin1String(SavedGameBackupSuffix);

    QString In(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Makes the saved game a symbolic link to the target.
    bool LinkTo(const QString& target) const {
        return QFile::link(target, path) && QFileInfo(path).isSymLink();
    }
};

class SavedGameStoreTest : public ::testing::Test, public ScratchFolder {};

} // namespace fizzlebead::fixtures
