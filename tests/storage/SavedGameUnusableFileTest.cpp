// Files the game could not use: moved aside before anything is written, so
// that nothing the player had is lost and nothing a link points to is touched.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SavedGameDisk.h"
#include "SavedGameMessages.h"

namespace fizzlebead {
namespace {

using namespace fixtures;

// The first byte is '<' and not version 1, so this content is told apart by its version although
// it is short enough for a saved game.
const QByteArray ForeignBytes = "<svg>a picture, not a saved game</svg>";

bool IsFifo(const QString& path) {
    struct stat entry = {};
    // lstat looks at the entry itself without following a link. It also does not open the pipe,
    // which could block with no writer at the other end.
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISFIFO(entry.st_mode);
}

using UnusableFile = SavedGameStoreTest;

// For each case the loop below calls make, loads, checks the notice, saves once more and only then
// calls expectKept.
struct Case {
    const char* name;
    // Puts the unusable thing in the file's place; false when this user
    // cannot make it so.
    std::function<bool(ScratchFolder&)> make;
    LoadNotice::Kind kind;
    // What must be on disk afterwards, the backup included.
    std::function<void(ScratchFolder&)> expectKept;
};

TEST_F(UnusableFile, IsMovedAsideAndADefaultGameWritten) {
    const QByteArray saved = SavedBytes(SampleGame(Shifter));
    const Case cases[] = {
        {"unreadable file",
         [&](ScratchFolder& t) {
             WriteAll(t.path, saved);
             QFile::setPermissions(t.path, {});
             // An actual attempt to open the file decides. A user whom permissions do not bind,
             // such as root, can still read it, and then the case is skipped.
             return !QFile(t.path).open(QIODevice::ReadOnly);
         },
         LoadNotice::ReadFailed,
         [&](ScratchFolder& t) {
             // The backup is the same file under a new name and still has no permissions, so they
             // must be given back before it can be read.
             QFile::setPermissions(t.backup, QFile::ReadOwner | QFile::WriteOwner);
             EXPECT_EQ(ReadAll(t.backup), saved);
         }},
        {"folder",
         [](ScratchFolder& t) {
             // The file inside shows afterwards that the folder was moved with its content.
             return QDir(t.dir.path()).mkdir(QString::fromLatin1(SavedGameFileName)) &&
                    QFile(t.path + "/keep").open(QIODevice::WriteOnly);
         },
         LoadNotice::ReadFailed,
         [](ScratchFolder& t) {
             EXPECT_TRUE(QFileInfo(t.backup).isDir());
             EXPECT_TRUE(QFileInfo::exists(t.backup + "/keep"));
         }},
        {"named pipe",
         [](ScratchFolder& t) {
             // Nothing has the pipe open for writing, so a load that simply opened it for reading
             // would wait without end.
             return ::mkfifo(QFile::encodeName(t.path).constData(), 0600) == 0;
         },
         LoadNotice::ReadFailed, [](ScratchFolder& t) { EXPECT_TRUE(IsFifo(t.backup)); }},
        {"link to a device", [](ScratchFolder& t) { return t.LinkTo("/dev/null"); },
         LoadNotice::ReadFailed,
         [](ScratchFolder& t) { EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), "/dev/null"); }},
        {"link to a foreign file",
         [](ScratchFolder& t) {
             WriteAll(t.In("picture.svg"), ForeignBytes);
             return t.LinkTo(t.In("picture.svg"));
         },
         LoadNotice::ResetIncompatible,
         [](ScratchFolder& t) {
             EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), t.In("picture.svg"));
             EXPECT_EQ(ReadAll(t.In("picture.svg")), ForeignBytes);
         }},
        {"link to a longer file that begins as a saved game",
         [](ScratchFolder& t) {
             // The version byte is right, so only the length gives this file away: 101803 bytes
             // against 296.
             QByteArray data(101803, '\x07');
             data[0] = 1;
             WriteAll(t.In("data.bin"), data);
             return t.LinkTo(t.In("data.bin"));
         },
         LoadNotice::ResetIncompatible,
         [](ScratchFolder& t) {
             EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), t.In("data.bin"));
             const QByteArray data = ReadAll(t.In("data.bin"));
             EXPECT_EQ(data.size(), 101803);
             EXPECT_EQ(data[0], 1);
             // All but the first byte must still be 7, that is 101803 - 1 = 101802 of them. A
             // saved game written through the link would have changed this count or the size.
             EXPECT_EQ(data.count('\x07'), 101802);
         }},
        {"link to an empty file",
         [](ScratchFolder& t) {
             // A plain empty file is not kept, but a link to one is: the link itself is what the
             // player would lose.
             WriteAll(t.In("empty"), {});
             return t.LinkTo(t.In("empty"));
         },
         LoadNotice::ResetIncompatible,
         [](ScratchFolder& t) {
             EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), t.In("empty"));
             EXPECT_EQ(QFileInfo(t.In("empty")).size(), 0);
         }},
        {"link to nothing", [](ScratchFolder& t) { return t.LinkTo(t.In("nowhere")); },
         LoadNotice::ReadFailed,
         [](ScratchFolder& t) {
             EXPECT_EQ(QFileInfo(t.backup).symLinkTarget(), t.In("nowhere"));
             // Writing through the link would have created its target, so the target must still be
             // missing after the save.
             EXPECT_FALSE(QFileInfo::exists(t.In("nowhere")));
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder t;
        // The backup's name is already taken, so the move has to replace the older backup and not
        // fail because of it.
        WriteAll(t.backup, "an older backup, replaced");
        if (!c.make(t)) {
            std::cout << "[ SKIPPED  ] " << c.name << ": this user can read it\n";
            continue;
        }

        Load load(t.path);
        ASSERT_EQ(load.notices.size(), 1u);
        const LoadNotice& notice = load.notices[0].notice;
        EXPECT_EQ(notice.kind, c.kind);
        // A read failure comes with a reason, while a file that could be read but does not fit
        // comes with none.
        EXPECT_EQ(notice.kind == LoadNotice::ReadFailed, !notice.reason.isEmpty());
        EXPECT_EQ(notice.keptAs, t.backup);
        EXPECT_TRUE(notice.moveError.isEmpty());
        EXPECT_FALSE(load.notices[0].existedThen) << "moved aside before the player is told";
        EXPECT_TRUE(LoadMessage(t.path, notice).contains(t.backup));
        ExpectNewStandardGame(load.state);
        // isFile() follows links, so the second check is needed to show that a real file now
        // stands where a link may have been.
        EXPECT_TRUE(QFileInfo(t.path).isFile() && !QFileInfo(t.path).isSymLink());
        EXPECT_EQ(ReadAll(t.path).size(), 296);

        // Later saves write the new file and leave the old one where it went.
        EXPECT_EQ(load.store.Save(load.state, {}, Screen).status, SaveResult::Saved);
        c.expectKept(t);
    }
}

TEST_F(UnusableFile, LinkToASavedGameIsReadAndWrittenThrough) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("saves"));
    const QString target = In("saves") + "/" + SavedGameFileName;
    WriteAll(target, SavedBytes(SampleGame(Continuous)));
    ASSERT_TRUE(LinkTo(target));

    Load load(path);
    EXPECT_TRUE(load.notices.empty());
    EXPECT_EQ(load.state.position.score, SampleGame(Continuous).position.score);

    // The changed score makes the saved bytes differ from those the target began with, so an
    // unwritten target would be noticed.
    load.state.position.score = 4200;
    ASSERT_EQ(load.store.Save(load.state, {}, Screen).status, SaveResult::Saved);
    // The link must survive the save. Putting a new file at the link's own name would leave the
    // target with the old game.
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
    EXPECT_EQ(ReadAll(target), SavedBytes(load.state));
    EXPECT_FALSE(QFileInfo::exists(backup));
}

// Where the file cannot be moved aside it is never written over: not at
// start-up, not by any later save.
TEST_F(UnusableFile, ThatCannotBeMovedAsideIsNeverWritten) {
    QByteArray version2 = SavedBytes(SampleGame(Standard));
    version2[0] = 2;
    // block returns whether the obstacle really holds for this user. unblock is called in either
    // case, so it must also do no harm when the obstacle did not hold.
    struct Way {
        const char* name;
        std::function<bool(ScratchFolder&)> block;
        std::function<void(ScratchFolder&)> unblock;
    };
    const Way ways[] = {
        {"a folder full of files holds the backup name",
         [](ScratchFolder& t) {
             // A folder with a file in it cannot be replaced by a rename, so the backup's name
             // stays taken.
             return QDir().mkdir(t.backup) && QFile(t.backup + "/keep").open(QIODevice::WriteOnly);
         },
         [](ScratchFolder&) {}},
        {"read-only folder",
         [](ScratchFolder& t) {
             QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
             // access() asks the system whether this user may write, so for root the answer is yes
             // despite the permissions, and the case is skipped.
             return ::access(QFile::encodeName(t.dir.path()).constData(), W_OK) != 0;
         },
         [](ScratchFolder& t) {
             QFile::setPermissions(t.dir.path(),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ScratchFolder t;
        WriteAll(t.path, version2);
        if (!way.block(t)) {
            way.unblock(t);
            std::cout << "[ SKIPPED  ] " << way.name << ": this user can write into it\n";
            continue;
        }

        Load load(t.path);
        // The load and the save both run while the way is blocked. It is cleared before the
        // checks, so that a failed assertion does not leave a folder that cannot be removed.
        const SaveResult saved = load.store.Save(SampleGame(Continuous), {}, Screen);
        way.unblock(t);

        ASSERT_EQ(load.notices.size(), 1u);
        const LoadNotice& notice = load.notices[0].notice;
        EXPECT_EQ(notice.kind, LoadNotice::ResetIncompatible);
        // The two fields go together: with no backup made, keptAs is empty and moveError says why.
        EXPECT_TRUE(notice.keptAs.isEmpty());
        EXPECT_FALSE(notice.moveError.isEmpty());
        EXPECT_TRUE(LoadMessage(t.path, notice).contains("will not be saved"));
        ExpectNewStandardGame(load.state);
        // KeptOut differs from Failed: the save is held back because the load could not move the
        // old file aside, and it gives the load's own reason as its error.
        EXPECT_EQ(saved.status, SaveResult::KeptOut);
        EXPECT_EQ(saved.error, notice.moveError);
        EXPECT_TRUE(SaveFailedMessage(t.path, saved).contains(t.path));
        EXPECT_EQ(ReadAll(t.path), version2);
    }
}

} // namespace
} // namespace fizzlebead
