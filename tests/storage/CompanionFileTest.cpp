// The companion file beside the saved game: its fields come back as they
// were written, those of a newer game included; a damaged one is set aside
// and what is not the game's is never touched.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CompanionFile.h"
#include "SavedGameDisk.h"
#include "SavedGameMessages.h"

namespace fizzlebead {
namespace {

using namespace fixtures;

// Runs a CompanionFile through load, change and save in a temporary folder and then looks at the
// folder itself, so what is on disk counts and not only what the object reports. The result of
// Load decides the rest: a file that is absent, read or set aside leaves Save free to write, while
// one that is kept out makes Save fail with a reason. Input is built with EncodeCompanion or from
// raw bytes, and results are read through a new object or byte for byte.
constexpr CompanionTag Numbers = MakeCompanionTag("BNUM");
constexpr CompanionTag Future = MakeCompanionTag("ZZZZ");

struct CompanionFileTest : ::testing::Test {
    QTemporaryDir dir;
    // Members are set up in this order, so dir must stay first and path ahead of backup, which is
    // built from it.
    QString path = dir.filePath(QString::fromLatin1(CompanionFileName));
    QString backup = path + QLatin1String(SavedGameBackupSuffix);
    QString saved = dir.filePath(QString::fromLatin1(SavedGameFileName));
};

TEST_F(CompanionFileTest, FieldsComeBackAsTheyWereWritten) {
    CompanionFile written(path);
    EXPECT_EQ(written.Load().status, CompanionLoadResult::Missing);
    EXPECT_FALSE(written.Get(Numbers).has_value());
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    written.Set(Numbers, QByteArray("\x00\x01\xff", 3));
    written.Set(MakeCompanionTag("EMPT"), QByteArray());
    ASSERT_TRUE(written.Save().ok);
    written.Set(Numbers, "second"); // a later save replaces its own file
    ASSERT_TRUE(written.Save().ok);

    CompanionFile read(path);
    EXPECT_EQ(read.Load().status, CompanionLoadResult::Loaded);
    EXPECT_EQ(read.Get(Numbers), QByteArray("second"));
    // An empty field is still a field: a tag that was not stored would give no value and fail this
    // comparison.
    EXPECT_EQ(read.Get(MakeCompanionTag("EMPT")), QByteArray());
    // Hidden files are listed too, so a hidden temporary file left by Save would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QString::fromLatin1(CompanionFileName)})
        << "nothing else is left in the folder";
}

// An older game that knows only its own fields writes a newer game's back
// as they were.
TEST_F(CompanionFileTest, FieldsOfANewerGameSurviveAnOlderOneSaving) {
    // Longer than 65535, so a length kept in two bytes could not carry it.
    const QByteArray future(70000, 'f');
    WriteAll(path, EncodeCompanion({{Future, future}, {Numbers, "old"}}));

    CompanionFile older(path);
    ASSERT_EQ(older.Load().status, CompanionLoadResult::Loaded);
    older.Set(Numbers, "new");
    ASSERT_TRUE(older.Save().ok);

    // Compares the whole file, so the unknown field must come back exactly and just the known one
    // may change.
    EXPECT_EQ(ReadAll(path), EncodeCompanion({{Future, future}, {Numbers, "new"}}));
}

TEST_F(CompanionFileTest, ADamagedFileIsSetAsideAndTheSavedGameUntouched) {
    const QByteArray good = EncodeCompanion({{Numbers, "12345678"}});
    QByteArray flipped = good;
    // One bit changes and the length does not, so only a look at the contents can find the damage.
    flipped[12] = char(flipped[12] ^ 0x10);
    const std::pair<const char*, QByteArray> cases[] = {
        {"a flipped bit", flipped},
        {"cut short", good.left(good.size() - 3)},
        {"only its mark", "FZBX"},
        {"longer than a companion can be", "FZBX" + QByteArray(CompanionMaxSize, 'x')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Clears the last case's backup, so the one compared below comes from this case.
        QFile::remove(backup);
        WriteAll(path, bytes);
        WriteAll(saved, SavedBytes(SampleGame(Standard)));

        CompanionFile file(path);
        const CompanionLoadResult loaded = file.Load();
        EXPECT_EQ(loaded.status, CompanionLoadResult::SetAside);
        EXPECT_EQ(loaded.keptAs, backup);
        EXPECT_EQ(ReadAll(backup), bytes);
        EXPECT_FALSE(file.Get(Numbers).has_value());
        file.Set(Numbers, "fresh");
        EXPECT_TRUE(file.Save().ok);
        EXPECT_EQ(CompanionFile(path).Load().status, CompanionLoadResult::Loaded);
        EXPECT_EQ(ReadAll(saved), SavedBytes(SampleGame(Standard)));
    }
}

// What is not the game's stays exactly as it is, and the save says why it
// did not write.
TEST_F(CompanionFileTest, WhatIsNotTheGamesIsNeverTouched) {
    QTemporaryDir outside;
    const QString target = outside.filePath("notes");
    const QByteArray newer = EncodeCompanion({{Numbers, "n"}}, CompanionVersion + 1);
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // In the pipe case, a plain open for reading waits for a writer, so a Load that did so would
    // hang here instead of failing.
    const Case cases[] = {
        {"another program's file", [&] { WriteAll(path, "the player's notes"); },
         "another program's file"},
        {"a link to a file outside",
         [&] {
             WriteAll(target, EncodeCompanion({{Numbers, "linked"}}));
             // The linked file is itself a good companion, so it must be refused for being a link
             // and not for its contents.
             QFile::link(target, path);
         },
         "symbolic link"},
        {"a link to nothing", [&] { QFile::link(outside.filePath("nothing"), path); },
         "symbolic link"},
        {"a named pipe", [&] { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         "named pipe"},
        {"a newer game's file", [&] { WriteAll(path, newer); }, "newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        c.make();
        // Taken before Load, so a change made by either Load or Save shows.
        const QStringList before = Contents(dir.path());
        const QStringList outsideBefore = Contents(outside.path());

        CompanionFile file(path);
        const CompanionLoadResult loaded = file.Load();
        file.Set(Numbers, "mine");
        const CompanionSaveResult saved = file.Save();

        EXPECT_EQ(loaded.status, CompanionLoadResult::KeptOut);
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(saved.reason.contains(c.reason)) << saved.reason.toStdString();
        const QString message = CompanionSaveFailedMessage(file.path(), saved.reason);
        EXPECT_TRUE(message.contains(path) && message.contains(saved.reason));
        EXPECT_EQ(Contents(dir.path()), before);
        EXPECT_EQ(Contents(outside.path()), outsideBefore);
    }
}

// Something put at its name after it was read, or during a save, is left
// there and the save says so.
TEST_F(CompanionFileTest, WhatTakesItsPlaceLaterIsNeverWrittenOver) {
    CompanionFile file(path);
    ASSERT_EQ(file.Load().status, CompanionLoadResult::Missing);
    file.Set(Numbers, "1");
    ASSERT_TRUE(file.Save().ok);
    WriteAll(dir.filePath("notes"), "the player's notes");
    // The rename replaces the game's own file in one step, after this object has saved there. No
    // field changes afterwards, yet the next Save must still notice.
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("notes")).constData(),
                       QFile::encodeName(path).constData()),
              0);

    const CompanionSaveResult saved = file.Save();

    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.reason.isEmpty());
    EXPECT_EQ(ReadAll(path), "the player's notes");
}

} // namespace
} // namespace fizzlebead
