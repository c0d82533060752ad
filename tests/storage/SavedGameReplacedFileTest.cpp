// Whatever takes the saved game's place while the game runs is moved aside
// before the next save, never written over nor through.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "SavedGameDisk.h"
#include "SavedGameMessages.h"

namespace fizzlebead {
namespace {

using namespace fixtures;

const QByteArray Notes = "the player's notes, not a saved game";

mode_t KindAt(const QString& path) {
    struct stat entry = {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode & S_IFMT : 0;
}

// The save puts a regular saved game at the name and keeps what was there as
// the backup, with whatever it pointed to untouched.
void ExpectSavedBesideTheKeptThing(ScratchFolder& t, SavedGameStore& store) {
    const GameState game = SampleGame(Continuous);
    const SaveResult result = store.Save(game, {}, Screen);
    ASSERT_EQ(result.status, SaveResult::Saved) << result.error.toStdString();
    EXPECT_EQ(result.keptAs, t.backup);
    EXPECT_EQ(KindAt(t.path), S_IFREG);
    EXPECT_EQ(ReadAll(t.path), SavedBytes(game));
}

struct Case {
    const char* name;
    std::function<void(ScratchFolder&)> replace;    // while the game runs
    std::function<void(ScratchFolder&)> expectKept; // after the save
};

// What a link leaves behind: the link itself as the backup, its target as it was.
void ExpectKeptLinkTo(ScratchFolder& t, const char* target, const QByteArray& content) {
    EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), t.In(target));
    EXPECT_EQ(ReadAll(t.In(target)), content);
}

const Case Replacements[] = {
    {"link to a text file",
     [](ScratchFolder& t) {
         WriteAll(t.In("notes.txt"), Notes);
         QFile::remove(t.path);
         ASSERT_TRUE(t.LinkTo(t.In("notes.txt")));
     },
     [](ScratchFolder& t) { ExpectKeptLinkTo(t, "notes.txt", Notes); }},
    {"link to a named pipe",
     [](ScratchFolder& t) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(t.In("pipe")).constData(), 0600), 0);
         QFile::remove(t.path);
         ASSERT_TRUE(t.LinkTo(t.In("pipe")));
     },
     [](ScratchFolder& t) {
         EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), t.In("pipe"));
         EXPECT_EQ(KindAt(t.In("pipe")), S_IFIFO);
     }},
    {"link to another saved game",
     [](ScratchFolder& t) {
         WriteAll(t.In("other.svg"), SavedBytes(SampleGame(Shifter)));
         QFile::remove(t.path);
         ASSERT_TRUE(t.LinkTo(t.In("other.svg")));
     },
     [](ScratchFolder& t) { ExpectKeptLinkTo(t, "other.svg", SavedBytes(SampleGame(Shifter))); }},
    {"named pipe",
     [](ScratchFolder& t) {
         QFile::remove(t.path);
         ASSERT_EQ(::mkfifo(QFile::encodeName(t.path).constData(), 0600), 0);
     },
     [](ScratchFolder& t) { EXPECT_EQ(KindAt(t.backup), S_IFIFO); }},
    {"folder",
     [](ScratchFolder& t) {
         QFile::remove(t.path);
         ASSERT_TRUE(QDir().mkdir(t.path));
         WriteAll(t.path + "/keep", Notes);
     },
     [](ScratchFolder& t) { EXPECT_EQ(ReadAll(t.backup + "/keep"), Notes); }},
    {"another program's file", [](ScratchFolder& t) { WriteAll(t.path, Notes); },
     [](ScratchFolder& t) { EXPECT_EQ(ReadAll(t.backup), Notes); }},
};

TEST_F(SavedGameStoreTest, WhatTookThePlaceOfTheFileIsMovedAsideBeforeTheSave) {
    for (const Case& c : Replacements) {
        SCOPED_TRACE(c.name);
        ScratchFolder t;
        WriteAll(t.path, SavedBytes(SampleGame(Standard)));
        Load load(t.path);
        ASSERT_TRUE(load.notices.empty());
        c.replace(t);

        ExpectSavedBesideTheKeptThing(t, load.store);
        c.expectKept(t);
    }
}

// A link to a saved game accepted at start-up is written through as long as
// it stays what it was; pointed elsewhere, or its file replaced, it is
// moved aside as the link it is.
TEST_F(SavedGameStoreTest, TheAcceptedLinkIsWrittenThroughOnlyWhileItIsWhatItWas) {
    struct LinkCase {
        const char* name;
        std::function<void(ScratchFolder&)> change;
        std::function<void(ScratchFolder&)> expectKept;
    };
    const LinkCase cases[] = {
        {"pointed at a text file",
         [](ScratchFolder& t) {
             WriteAll(t.In("notes.txt"), Notes);
             QFile::remove(t.path);
             ASSERT_TRUE(t.LinkTo(t.In("notes.txt")));
         },
         [](ScratchFolder& t) { ExpectKeptLinkTo(t, "notes.txt", Notes); }},
        {"its file replaced by a longer one",
         [](ScratchFolder& t) {
             QFile::remove(t.In("saves.svg"));
             WriteAll(t.In("saves.svg"), SavedBytes(SampleGame(Standard)) + Notes);
         },
         [](ScratchFolder& t) {
             ExpectKeptLinkTo(t, "saves.svg", SavedBytes(SampleGame(Standard)) + Notes);
         }},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder t;
        WriteAll(t.In("saves.svg"), SavedBytes(SampleGame(Standard)));
        ASSERT_TRUE(t.LinkTo(t.In("saves.svg")));
        Load load(t.path);
        ASSERT_TRUE(load.notices.empty());
        // Unchanged, it is written through.
        ASSERT_EQ(load.store.Save(SampleGame(MegaShift), {}, Screen).status, SaveResult::Saved);
        EXPECT_EQ(ReadAll(t.In("saves.svg")), SavedBytes(SampleGame(MegaShift)));
        c.change(t);

        ExpectSavedBesideTheKeptThing(t, load.store);
        c.expectKept(t);
    }
}

TEST_F(SavedGameStoreTest, WhatCannotBeMovedAsideIsLeftAndTheSaveSaysWhy) {
    WriteAll(path, SavedBytes(SampleGame(Standard)));
    Load load(path);
    WriteAll(In("notes.txt"), Notes);
    QFile::remove(path);
    ASSERT_TRUE(LinkTo(In("notes.txt")));
    ASSERT_TRUE(QDir().mkdir(backup));
    WriteAll(backup + "/keep", Notes); // a folder full of files holds the backup's name

    const SaveResult result = load.store.Save(SampleGame(Continuous), {}, Screen);

    EXPECT_EQ(result.status, SaveResult::Failed);
    EXPECT_TRUE(result.inTheWay);
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), In("notes.txt"));
    EXPECT_EQ(ReadAll(In("notes.txt")), Notes);
    const QString message = SaveFailedMessage(load.store.path(), result);
    EXPECT_TRUE(message.contains(path) && message.contains(backup)) << message.toStdString();
}

} // namespace
} // namespace fizzlebead
