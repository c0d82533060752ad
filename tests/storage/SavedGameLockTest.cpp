// One running copy per saved game, and never a lock left stuck by a run that
// died.
#include <QDir>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "SavedGameDisk.h"
#include "SavedGameLock.h"

namespace fizzlebead {
namespace {

using namespace fixtures;
using SavedGameLockTest = SavedGameStoreTest;

TEST_F(SavedGameLockTest, OneCopyAtATimeUntilTheFirstEnds) {
    std::optional<SavedGameLock> first(path);
    EXPECT_FALSE(first->HeldElsewhere());
    EXPECT_TRUE(SavedGameLock(path).HeldElsewhere());
    // Any name in the same folder is the same saved game's folder.
    EXPECT_TRUE(SavedGameLock(In("other")).HeldElsewhere());
    first.reset();
    EXPECT_FALSE(SavedGameLock(path).HeldElsewhere());
    // A folder that cannot be locked at all does not stop the game.
    EXPECT_FALSE(SavedGameLock(In("missing") + "/" + QString::fromLatin1(SavedGameFileName))
                     .HeldElsewhere());
}

TEST_F(SavedGameLockTest, ALinkedSavedGameIsLockedWhereItLives) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("a"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("b"));
    const QString name = QString::fromLatin1(SavedGameFileName);
    const QString inA = In("a") + "/" + name;
    const QString inB = In("b") + "/" + name;
    WriteAll(inB, SavedBytes(SampleGame(Standard)));
    ASSERT_TRUE(QFile::link(inB, inA));

    const SavedGameLock lockInB(inB);
    ASSERT_FALSE(lockInB.HeldElsewhere());
    EXPECT_TRUE(SavedGameLock(inA).HeldElsewhere());
}

TEST_F(SavedGameLockTest, AKilledCopyLeavesNoLock) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const SavedGameLock lock(path);
        const char byte = lock.HeldElsewhere() ? 0 : 1;
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(byte, 1) << "the child could not take the lock";
    EXPECT_TRUE(SavedGameLock(path).HeldElsewhere());

    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(SavedGameLock(path).HeldElsewhere());
}

} // namespace
} // namespace fizzlebead
