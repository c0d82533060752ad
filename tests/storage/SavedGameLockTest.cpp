// One running copy per saved game, also where the folder cannot be locked
// itself, and never a lock left stuck by a run that died.
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SavedGameDisk.h"
#include "SavedGameLock.h"

namespace fizzlebead {
namespace {

using namespace fixtures;
using SavedGameLockTest = SavedGameStoreTest;

// Apart from the first lock, each SavedGameLock here is a temporary that ends with its own
// statement, so every check tries for the lock and gives up what it got before the next line runs.
TEST_F(SavedGameLockTest, OneCopyAtATimeUntilTheFirstEnds) {
    // The optional lets reset() end this lock in the middle of the test, while the rest of the
    // test goes on.
    std::optional<SavedGameLock> first(path);
    EXPECT_FALSE(first->HeldElsewhere());
    // This second lock is made in the same process and is refused all the same, so a lock belongs
    // to the object that took it and not to the process.
    EXPECT_TRUE(SavedGameLock(path).HeldElsewhere());
    // Any name in the same folder is the same saved game's folder.
    EXPECT_TRUE(SavedGameLock(In("other")).HeldElsewhere());
    first.reset();
    EXPECT_FALSE(SavedGameLock(path).HeldElsewhere());
    EXPECT_TRUE(SavedGameLock(path).Unlockable().isEmpty());
    // Hidden is in the filter so that a lock file whose name begins with a dot would show up too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{})
        << "a lock on the folder leaves no file";
}

TEST_F(SavedGameLockTest, AFolderThatCannotBeLockedAtAllSaysWhyAndDoesNotStopTheGame) {
    const QString missing = In("missing");
    // The folder that would be locked does not exist. "Not held elsewhere" therefore does not mean
    // "locked": a caller has to look at Unlockable() as well, which is empty when the lock could
    // be had.
    const SavedGameLock lock(missing + "/" + QString::fromLatin1(SavedGameFileName));
    EXPECT_FALSE(lock.HeldElsewhere());
    EXPECT_TRUE(lock.Unlockable().contains(missing)) << lock.Unlockable().toStdString();
    EXPECT_TRUE(lock.Unlockable().contains("No such file or directory"));
}

TEST_F(SavedGameLockTest, ALinkedSavedGameIsLockedWhereItLives) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("a"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("b"));
    // Both folders use the same file name, so only following the link from a to b can make the two
    // locks meet.
    const QString name = QString::fromLatin1(SavedGameFileName);
    const QString inA = In("a") + "/" + name;
    const QString inB = In("b") + "/" + name;
    WriteAll(inB, SavedBytes(SampleGame(Standard)));
    ASSERT_TRUE(QFile::link(inB, inA));

    // This lock must stay alive for the next check, which goes in through the link in a and has to
    // end up at the folder b.
    const SavedGameLock lockInB(inB);
    ASSERT_FALSE(lockInB.HeldElsewhere());
    EXPECT_TRUE(SavedGameLock(inA).HeldElsewhere());
}

TEST_F(SavedGameLockTest, AKilledCopyLeavesNoLock) {
    // The child reports through this pipe that it has tried for the lock. Without it the parent
    // could try first and take the lock itself.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return from this branch, or it would go on to run the remaining tests as
    // a second test program. It waits in pause() with the lock held until the signal ends it, so
    // the lock's destructor does not run.
    if (child == 0) {
        const SavedGameLock lock(path);
        const char byte = lock.HeldElsewhere() ? 0 : 1;
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // This read blocks until the child has written its byte, which it does after its attempt at
    // the lock: 1 when it holds it, 0 when it was refused.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(byte, 1) << "the child could not take the lock";
    EXPECT_TRUE(SavedGameLock(path).HeldElsewhere());

    ::kill(child, SIGKILL);
    // kill() only sends the signal. Waiting for the child makes sure that it has ended, and its
    // lock with it, before the last check; it also leaves no zombie process.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(SavedGameLock(path).HeldElsewhere());
}

// Copies of a program that takes the lock, started together on a file system
// that refuses flock (or, given the other library, every lock).
class LockProbes {
public:
    // Ends the probes that a failed assertion left running. For those already stopped, Stop()
    // returns at once.
    ~LockProbes() {
        for (std::size_t i = 0; i < pids_.size(); ++i)
            Stop(i);
    }
    // Runs the probe with its standard input and output on two pipes whose other ends are kept
    // here. An empty library name preloads nothing, which gives a probe with the system's own
    // locks. A failed ASSERT leaves only this method, not the test that called it.
    void Start(const QString& folder, const char* library = NOFLOCK_LIBRARY) {
        int in[2];
        int out[2];
        ASSERT_EQ(::pipe2(in, O_CLOEXEC), 0); // no other probe keeps its ends open
        ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The copies that dup2 makes on 0 and 1 do not inherit close-on-exec, so these two stay
        // open in the probe while the pipes' original ends go.
        if (pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            for (int fd : {in[0], in[1], out[0], out[1]})
                ::close(fd);
            // The sanitizers' run-time need not come first among the libraries.
            const char* asan = std::getenv("ASAN_OPTIONS");
            // Options already set are kept and this one is added after a colon: "a=1" becomes
            // "a=1:verify_asan_link_order=0". Both variables are set after the fork, so the test
            // program's own environment does not change.
            const std::string options =
                std::string(asan && *asan ? asan : "") + ":verify_asan_link_order=0";
            ::setenv("ASAN_OPTIONS", options.c_str(), 1);
            ::setenv("LD_PRELOAD", library, 1);
            // The bytes need a variable of their own, because execl is given a pointer into them.
            // If execl fails, the child exits with 127 and Said() returns "(silent)".
            const QByteArray name = QFile::encodeName(folder);
            ::execl(LOCK_PROBE, LOCK_PROBE, name.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        // The three vectors grow together, so one index, counted from 0 in the order of the
        // starts, finds a probe's process and both its pipes.
        pids_.push_back(pid);
        inputs_.push_back(in[1]);
        outputs_.push_back(out[0]);
    }
    // The first line the probe wrote; "(silent)" when it wrote none within
    // ten seconds, as a probe stuck on something would.
    std::string Said(std::size_t i) {
        std::string line;
        char byte = 0;
        pollfd out{outputs_[i], POLLIN, 0};
        // Reading one byte at a time takes nothing beyond the line's end. The ten seconds start
        // anew for each byte. When the probe ends without a line end, read returns 0, the loop
        // stops and what came so far is dropped for "(silent)".
        while (::poll(&out, 1, 10000) == 1 && ::read(outputs_[i], &byte, 1) == 1 && byte != '\n')
            line += byte;
        return byte == '\n' ? line : "(silent)";
    }
    // Ends the probe as the game ends (or with the signal); its wait status.
    int Stop(std::size_t i, int signal = 0) {
        // A process number of 0 marks a probe already stopped. Going on would close descriptors a
        // second time, and a signal sent to process 0 would reach the whole process group of the
        // tests.
        if (pids_[i] == 0)
            return -1;
        // The signal goes out while the probe's input is still open, so the probe cannot see its
        // input end first and leave the normal way.
        if (signal != 0)
            ::kill(pids_[i], signal);
        ::close(inputs_[i]);
        ::close(outputs_[i]);
        // This is the raw wait status: 0 stands for an exit with code 0, and WIFSIGNALED tells
        // whether a signal ended the probe.
        int status = 0;
        ::waitpid(pids_[i], &status, 0);
        pids_[i] = 0;
        return status;
    }

private:
    std::vector<pid_t> pids_;
    std::vector<int> inputs_;
    std::vector<int> outputs_;
};

TEST_F(SavedGameLockTest, WithoutFlockALockFileKeepsTheSecondCopyAwayAndGoesAtExit) {
    const QString lockFile = path + QLatin1String(SavedGameLockSuffix);
    // The two probes race for the lock and either may win, so the race is run many times, with new
    // probes in each round.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        LockProbes probes;
        probes.Start(dir.path());
        probes.Start(dir.path());
        const std::string first = probes.Said(0);
        const std::string second = probes.Said(1);
        // Exactly one of the two must hold the lock. This is an ASSERT because the holder's index
        // below is worked out from it.
        ASSERT_TRUE((first == "held" && second == "elsewhere") ||
                    (first == "elsewhere" && second == "held"))
            << first << " / " << second;
        EXPECT_TRUE(QFileInfo(lockFile).isFile()) << "the folder itself cannot be locked";

        // With "held" from the first probe the holder is 0 and the refused one 1 - 0 = 1;
        // otherwise it is the other way round.
        const std::size_t holder = first == "held" ? 0 : 1;
        // The refused copy ends first, while the holder still runs, to show that its exit leaves
        // the holder's lock file alone.
        EXPECT_EQ(probes.Stop(1 - holder), 0);
        EXPECT_TRUE(QFileInfo(lockFile).isFile()) << "the refused copy took the holder's file";
        EXPECT_EQ(probes.Stop(holder), 0);
        EXPECT_FALSE(QFileInfo::exists(lockFile)) << "a normal exit leaves nothing behind";
    }
}

TEST_F(SavedGameLockTest, WithoutFlockAKilledHolderLeavesNoLockStuck) {
    const QString lockFile = path + QLatin1String(SavedGameLockSuffix);
    LockProbes killed;
    killed.Start(dir.path());
    ASSERT_EQ(killed.Said(0), "held");
    // Stop() also waits for the process, so the killed holder is really gone before the next probe
    // starts.
    EXPECT_TRUE(WIFSIGNALED(killed.Stop(0, SIGKILL)));
    ASSERT_TRUE(QFileInfo(lockFile).isFile()) << "a killed copy leaves its file";

    LockProbes later;
    later.Start(dir.path());
    // The leftover file alone must not count as a lock. The second probe then shows that the lock
    // taken on that file is a real one.
    EXPECT_EQ(later.Said(0), "held");
    later.Start(dir.path());
    EXPECT_EQ(later.Said(1), "elsewhere");
    EXPECT_EQ(later.Stop(0), 0);
    // The new holder removes the file at its exit although an earlier run left it, and while the
    // refused probe is still running.
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}

TEST_F(SavedGameLockTest, WhereNoLockCanBeHadEachCopySaysWhyAndLeavesNothing) {
    LockProbes probes;
    probes.Start(dir.path(), NOLOCKS_LIBRARY);
    probes.Start(dir.path(), NOLOCKS_LIBRARY);
    // Both attempts, on the folder and on the lock file, fail with the same system message, so it
    // appears twice. Neither probe may answer "elsewhere", since neither holds anything.
    const std::string expected = "unlockable: the folder " + dir.path().toStdString() +
                                 " cannot be locked (No locks available), nor a lock file in it "
                                 "(No locks available)";
    EXPECT_EQ(probes.Said(0), expected);
    EXPECT_EQ(probes.Said(1), expected);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{});
}

// A copy that can lock only the folder and one that can lock only the lock
// file never both run, whichever starts first.
TEST_F(SavedGameLockTest, ACopyWithFlockAndOneWithoutNeverBothRun) {
    for (const bool flockFirst : {true, false}) {
        SCOPED_TRACE(flockFirst ? "flock first" : "without flock first");
        LockProbes probes;
        probes.Start(dir.path(), flockFirst ? "" : NOFLOCK_LIBRARY);
        // Waiting for the first probe's answer before starting the second fixes the order, so
        // there is no race here.
        ASSERT_EQ(probes.Said(0), "held");
        probes.Start(dir.path(), flockFirst ? NOFLOCK_LIBRARY : "");
        EXPECT_EQ(probes.Said(1), "elsewhere");
        EXPECT_EQ(probes.Stop(1), 0);
        EXPECT_EQ(probes.Stop(0), 0);
        EXPECT_EQ(Contents(dir.path()), QStringList{}) << "nothing is left behind";
    }
}

// Whatever stands at the lock file's name that the game did not make is
// never waited on, written or removed, nor is anything it points to.
TEST_F(SavedGameLockTest, WhatStandsAtTheLockFilesNameIsLeftAsItIs) {
    // The links' targets live in a folder of their own, so each folder can be listed and compared
    // separately.
    QTemporaryDir outside;
    const QString lockFile = path + QLatin1String(SavedGameLockSuffix);
    // The %1 is filled in by each case with its own reason.
    const QString cannot = "unlockable: the folder " + dir.path() +
                           " cannot be locked (No locks available), nor a lock file in it (%1)";
    struct Case {
        const char* name;
        std::function<bool()> make;
        QString withoutFlock; // what a copy that cannot lock the folder says
    };
    const Case cases[] = {
        {"a named pipe",
         [&] { return ::mkfifo(QFile::encodeName(lockFile).constData(), 0600) == 0; },
         cannot.arg("it is a named pipe, not a file")},
        {"a link to a file outside",
         [&] {
             WriteAll(outside.filePath("notes"), "notes");
             return QFile::link(outside.filePath("notes"), lockFile);
         },
         cannot.arg("it is not a regular file")},
        {"a link to a device", [&] { return QFile::link("/dev/null", lockFile); },
         cannot.arg("it is not a regular file")},
        {"the player's own file",
         [&] {
             // An ordinary file can be locked as it stands, so a copy without flock holds the lock
             // here, but it must leave the file and its text in place at exit.
             WriteAll(lockFile, "the player's notes");
             return true;
         },
         "held"},
    };
    for (const Case& c : cases) {
        for (const char* library : {"", NOFLOCK_LIBRARY}) {
            SCOPED_TRACE(std::string(c.name) + (*library ? " without flock" : " with flock"));
            // Clears what the run before put there; for a link this removes the link and not its
            // target. On the first run there is nothing to remove, so the result is not checked.
            QFile::remove(lockFile);
            ASSERT_TRUE(c.make());
            // Both listings are taken after the thing is in place and before the probe starts, and
            // are compared after it has ended, so that changes made at exit show too.
            const QStringList before = Contents(dir.path());
            const QStringList outsideBefore = Contents(outside.path());

            LockProbes probes;
            probes.Start(dir.path(), library);
            EXPECT_EQ(QString::fromStdString(probes.Said(0)), *library ? c.withoutFlock : "held");
            EXPECT_EQ(probes.Stop(0), 0);

            EXPECT_EQ(Contents(dir.path()), before);
            EXPECT_EQ(Contents(outside.path()), outsideBefore);
        }
    }
}

// What copies cut short left (an unfinished save or copy) goes once a copy
// holds the folder; a copy kept out touches nothing.
TEST_F(SavedGameLockTest, TheHolderRemovesWhatCopiesCutShortLeft) {
    const QStringList left = {"Fizzlebe.svg.4242.copying", "Fizzlebe.svg.77.saving",
                              "Fizzlebead.extra.9.saving"};
    // Each of these misses one part of the pattern: no number and ending, a letter where the
    // number goes, another base name, or more text after the ending.
    const QStringList kept = {"Fizzlebe.svg.bak", "Fizzlebe.svg.x.saving", "notes.saving",
                              "Fizzlebe.svg.12.copying.txt"};
    // The lock is taken before the files are written, so the first holder's own clearing up cannot
    // have met them.
    std::optional<SavedGameLock> first(path);
    for (const QString& name : left + kept)
        WriteAll(In(name.toLatin1().constData()), "partial");
    EXPECT_TRUE(SavedGameLock(path).HeldElsewhere());
    // That is 3 + 4 files and the holder's lock file, 8 in all.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), (left + kept).size() + 1)
        << "a copy kept out removes nothing";
    first.reset();

    // This lock has to stay alive to the end, because the list below includes the lock file that
    // is there while it is held.
    const SavedGameLock next(path);
    ASSERT_FALSE(next.HeldElsewhere());
    QStringList expected = kept + QStringList{"Fizzlebe.svg.lock"};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
}

} // namespace
} // namespace fizzlebead
