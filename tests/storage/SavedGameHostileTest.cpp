// Hostile things done to the saved game's folder while a save is under way or
// between two saves: whatever comes, the save lands in the folder the game
// started in, as a regular file, and nothing outside that folder changes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FolderFiles.h"
#include "SavedGameDisk.h"
#include "SavedGameMessages.h"

namespace fizzlebead {
namespace {

using namespace fixtures;

const QByteArray Victim = "a file outside the game's folder";

// Runs `during` between the new file's completion and its putting in place.
struct DuringTheSave {
    explicit DuringTheSave(std::function<void()> during) {
        SetBeforePuttingInPlace(
            [during = std::move(during), done = false](const QByteArray&) mutable {
                if (!done) {
                    done = true;
                    during();
                }
            });
    }
    ~DuringTheSave() { SetBeforePuttingInPlace({}); }
};

// The saved game's folder, and a folder outside it holding a file and an
// empty folder.
struct Scene : ScratchFolder {
    QTemporaryDir outside;
    QString victim = outside.filePath("victim");
    Scene() {
        WriteAll(victim, Victim);
        QDir(outside.path()).mkdir("folder");
    }
    QString Outside(const char* name) const { return outside.filePath(name); }
};

struct HostileSave : ::testing::Test, Scene {};

TEST_F(HostileSave, WhatComesAtTheNameDuringTheSaveIsNeverWrittenOverNorThrough) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> swapIn;
        std::function<void(Scene&)> expectKept; // what is kept as the backup
    };
    const Case cases[] = {
        {"a link to a file outside",
         [](Scene& t) {
             QFile::remove(t.path);
             ASSERT_TRUE(t.LinkTo(t.victim));
         },
         [](Scene& t) { EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), t.victim); }},
        {"a link to nothing outside",
         [](Scene& t) {
             QFile::remove(t.path);
             ASSERT_TRUE(t.LinkTo(t.Outside("folder/made")));
         },
         [](Scene& t) {
             EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), t.Outside("folder/made"));
         }},
        {"a link to a folder outside",
         [](Scene& t) {
             QFile::remove(t.path);
             ASSERT_TRUE(t.LinkTo(t.Outside("folder")));
         },
         [](Scene& t) { EXPECT_TRUE(QFileInfo(t.backup).isSymLink()); }},
        {"another program's file",
         [](Scene& t) {
             QFile::remove(t.path);
             WriteAll(t.path, Victim);
         },
         [](Scene& t) { EXPECT_EQ(ReadAll(t.backup), Victim); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        WriteAll(t.path, SavedBytes(SampleGame(Standard)));
        Load load(t.path);
        const QStringList outsideBefore = Contents(t.outside.path());

        SaveResult result;
        {
            DuringTheSave swap([&] { c.swapIn(t); });
            result = load.store.Save(SampleGame(Continuous), {}, Screen);
        }

        ASSERT_EQ(result.status, SaveResult::Saved) << result.error.toStdString();
        EXPECT_EQ(result.keptAs, t.backup);
        EXPECT_TRUE(QFileInfo(t.path).isFile() && !QFileInfo(t.path).isSymLink());
        EXPECT_EQ(ReadAll(t.path), SavedBytes(SampleGame(Continuous)));
        c.expectKept(t);
        EXPECT_EQ(Contents(t.outside.path()), outsideBefore) << "nothing outside changed";
        EXPECT_TRUE(MovedAsideMessage(t.path, result).contains(t.backup));
    }
}

// A link to a saved game elsewhere, accepted at start-up, is written through
// only while it names that very saved game.
TEST_F(HostileSave, TheAcceptedLinkIsLeftWhenItStopsNamingTheSavedGame) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool duringTheSave;
    };
    const Case cases[] = {
        {"its saved game deleted: never made again",
         [](Scene& t) { QFile::remove(t.Outside("folder/saved.svg")); }, false},
        {"pointed elsewhere during the save",
         [](Scene& t) {
             QFile::remove(t.path);
             ASSERT_TRUE(t.LinkTo(t.victim));
         },
         true},
        {"its folder replaced during the save",
         [](Scene& t) {
             ASSERT_TRUE(QDir().rename(t.Outside("folder"), t.Outside("moved")));
             ASSERT_TRUE(QDir(t.outside.path()).mkdir("folder"));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        WriteAll(t.Outside("folder/saved.svg"), SavedBytes(SampleGame(Standard)));
        ASSERT_TRUE(t.LinkTo(t.Outside("folder/saved.svg")));
        Load load(t.path);
        ASSERT_TRUE(load.notices.empty());

        SaveResult result;
        {
            DuringTheSave swap([&] {
                if (c.duringTheSave)
                    c.change(t);
            });
            if (!c.duringTheSave)
                c.change(t);
            result = load.store.Save(SampleGame(Continuous), {}, Screen);
        }
        const QStringList outsideAfter = Contents(t.outside.path());

        ASSERT_EQ(result.status, SaveResult::Saved) << result.error.toStdString();
        EXPECT_EQ(ReadAll(t.path), SavedBytes(SampleGame(Continuous)));
        EXPECT_TRUE(QFileInfo(t.backup).isSymLink()) << "the link itself is kept";
        EXPECT_EQ(ReadAll(t.victim), Victim);
        const QString newGame = QString::fromLatin1(SavedBytes(SampleGame(Continuous)).toHex());
        for (const QString& entry : outsideAfter)
            EXPECT_FALSE(entry.contains(newGame)) << "written outside: " << entry.toStdString();
        EXPECT_FALSE(QFileInfo::exists(t.Outside("folder/made")));
    }
}

// A folder replaced at its path while the game runs may be another copy's:
// the save says so and leaves it alone.
TEST_F(HostileSave, AReplacedFolderIsToldAndNeverWritten) {
    const QString folder = Outside("folder");
    const QString saved = folder + "/" + SavedGameFileName;
    WriteAll(saved, SavedBytes(SampleGame(Standard)));
    Load load(saved);
    ASSERT_TRUE(QDir().rename(folder, Outside("moved")));
    ASSERT_TRUE(QDir(outside.path()).mkdir("folder"));
    WriteAll(saved, SavedBytes(SampleGame(Shifter))); // another copy's game

    const SaveResult result = load.store.Save(SampleGame(Continuous), {}, Screen);

    EXPECT_EQ(result.status, SaveResult::Failed);
    EXPECT_TRUE(result.folderReplaced);
    EXPECT_EQ(ReadAll(saved), SavedBytes(SampleGame(Shifter)));
    EXPECT_EQ(ReadAll(Outside("moved/") + SavedGameFileName), SavedBytes(SampleGame(Standard)));
    const QString message = SaveFailedMessage(load.store.path(), result);
    EXPECT_TRUE(message.contains(folder) && message.contains("replaced")) << message.toStdString();
}

} // namespace
} // namespace fizzlebead
