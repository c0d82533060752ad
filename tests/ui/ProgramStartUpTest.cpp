// The program's start-up from the desktop's menu: the data folder, the lock
// and the old saved game brought over, each failure told in a box.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "GameWindows.h"
#include "Program.h"
#include "SavedGameName.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// A home folder of its own, with XDG_DATA_HOME unset; the environment and the
// working directory come back when the test ends.
class StartFromTheMenu : public ::testing::Test {
protected:
    // The old values are copied into strings before the variables are overwritten, because a
    // pointer from getenv may not outlast setenv. A variable that was not set is not recorded.
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_DATA_HOME"})
            if (const char* value = std::getenv(name))
                saved_.emplace_back(name, value);
        ::setenv("HOME", QFile::encodeName(scratch_.path()).constData(), 1);
        ::unsetenv("XDG_DATA_HOME");
    }
    // XDG_DATA_HOME is removed first and comes back only if it was recorded, so one that was unset
    // before the test is unset after it.
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    // Passes the arguments as main would get them: a count of 2 and a closing null. The arrays are
    // writable because argv holds plain char pointers.
    bool Enter() {
        char program[] = "fizzlebead";
        char option[] = "--data-folder";
        char* argv[] = {program, option, nullptr};
        return EnterDataFolderAsAsked(2, argv);
    }
    QString Home() const { return scratch_.path(); }
    // With XDG_DATA_HOME unset, the data folder falls back to .local/share under HOME, which SetUp
    // points at the scratch folder.
    QString DataFolder() const { return Home() + "/.local/share/fizzlebead"; }

    ScratchDirectory scratch_; // also the working directory, as for a start from the menu
    MessageBoxScript boxes;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(StartFromTheMenu, AnOldGameThatCannotBeBroughtOverIsLeftAsItWasAndTheBoxSaysWhy) {
    const QString old = Home() + "/" + SavedGameFileName;
    ASSERT_TRUE(QDir(Home()).mkdir("a folder"));
    // The old saved game's name becomes a symbolic link to a folder, so something exists there but
    // it is not a file.
    ASSERT_TRUE(QFile::link(Home() + "/a folder", old));

    ASSERT_TRUE(Enter());
    EXPECT_EQ(QDir::currentPath(), DataFolder());
    // Kept in a variable so that the lock object lives through the bringing over and the checks
    // after it.
    const auto lock = LockSavedGame();
    ASSERT_NE(lock, nullptr);
    BringOverOldSavedGame();

    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].startsWith(
        QStringLiteral("Cannot bring the saved game file \"%1\" into the data folder \"%2\": it "
                       "is a folder, not a file.")
            .arg(old, DataFolder())))
        << boxes.errors[0].toStdString();
    // The link must still be there with its target unchanged, neither moved nor replaced.
    EXPECT_EQ(QFileInfo(old).symLinkTarget(), Home() + "/a folder");
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + "/" + SavedGameFileName));
}

TEST_F(StartFromTheMenu, ADataFolderThatCannotBeMadeIsToldAndTheGameStaysWhereItWasStarted) {
    ASSERT_TRUE(QDir(Home()).mkdir(".local"));
    // A plain file where the share folder belongs stops the data folder from being made, whatever
    // the user's permissions, even for root.
    QFile blocker(Home() + "/.local/share");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(Enter());

    EXPECT_EQ(QDir::currentPath(), Home());
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].startsWith(
        "Fizzlebead cannot keep its saved game in its data folder: cannot make the folder "))
        << boxes.errors[0].toStdString();
    // Only the start and the end of the message are compared. The end must name the folder the
    // game goes on using.
    EXPECT_TRUE(boxes.errors[0].endsWith(QStringLiteral("the one in \"%1\".").arg(Home())))
        << boxes.errors[0].toStdString();
}

TEST_F(StartFromTheMenu, WithoutTheOptionTheWorkingDirectoryStaysAndNothingIsSaid) {
    char program[] = "fizzlebead";
    char* argv[] = {program, nullptr};
    // False is also the answer after a failure, so the empty error list below is what tells the
    // two cases apart.
    EXPECT_FALSE(EnterDataFolderAsAsked(1, argv));
    EXPECT_EQ(QDir::currentPath(), Home());
    EXPECT_FALSE(QFileInfo::exists(DataFolder()));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

} // namespace
