// The data folder that a game started from the desktop's menu keeps its saved
// game in.
#include <QString>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "SavedGameHome.h"
#include "SavedGameLock.h"
#include "SavedGameName.h"

namespace fizzlebead {
namespace {

namespace fs = std::filesystem;

// Works out the data folder from two strings, makes it on disk, and brings an old saved game from
// the home folder into it. The disk tests use a new temporary folder as the home and hand it over
// as an argument. Each bring-over test makes the data folder first, through Prepare or directly.
// Where copies could compete, SavedGameLock is taken before the copying and held until it ends.
// The file-size limit and the signal handling belong to the whole process, so the test that
// changes them puts them back.
TEST(DataFolder, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    };
    // Only an absolute first value is used; unset, empty or relative, it gives way to .local/share
    // under the home. With no absolute path in either, the answer is an empty path.
    const Case cases[] = {
        {"/data", "/home/p", "/data/fizzlebead"},
        {nullptr, "/home/p", "/home/p/.local/share/fizzlebead"},
        {"", "/home/p", "/home/p/.local/share/fizzlebead"},
        {"relative/data", "/home/p", "/home/p/.local/share/fizzlebead"},
        {"/data", nullptr, "/data/fizzlebead"},
        {nullptr, nullptr, ""},
        {"", "relative-home", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolder(c.xdgDataHome, c.home), fs::path(c.folder))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(DataFolder, IsAskedForByItsOptionAnywhereAfterTheProgramName) {
    const char* none[] = {"fizzlebead"};
    const char* alone[] = {"fizzlebead", "--data-folder"};
    const char* later[] = {"fizzlebead", "-platform", "offscreen", "--data-folder"};
    // The first entry is the program's own name, so it does not count even when it reads like the
    // option. The others show that the whole argument must match, both dashes included and with
    // nothing after it.
    const char* unlike[] = {"--data-folder", "--data-folder=x", "-data-folder"};
    EXPECT_FALSE(AsksForDataFolder(1, none));
    EXPECT_TRUE(AsksForDataFolder(2, alone));
    EXPECT_TRUE(AsksForDataFolder(4, later));
    EXPECT_FALSE(AsksForDataFolder(3, unlike));
}

class PrepareDataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/fizzlebead-home-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        home_ = pattern;
    }
    // remove_all deletes a symbolic link itself and does not follow it, so links made by a test
    // are cleared without touching their targets.
    void TearDown() override { fs::remove_all(home_); }

    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static unsigned Mode(const fs::path& path) {
        // The mask drops the file type and keeps the permission bits with set-id and sticky. A
        // path that cannot be examined gives 0, which matches none of the modes expected here.
        struct stat info = {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
    // The null first argument makes the folder depend on home_ alone, whatever the real
    // environment says.
    DataFolderResult Prepare() const { return PrepareDataFolder(nullptr, home_.c_str()); }
    fs::path Folder() const { return home_ / ".local/share/fizzlebead"; }

    fs::path home_;
};

TEST_F(PrepareDataFolderTest, MakesTheMissingFoldersForThePlayerAlone) {
    fs::create_directory(home_ / ".local");
    // Set explicitly because the mode from create_directory depends on the umask; 0755 also
    // differs from the 0700 expected of new folders, so a changed mode would show.
    fs::permissions(home_ / ".local", fs::perms(0755));

    const DataFolderResult result = Prepare();

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.folder, Folder());
    EXPECT_EQ(Mode(home_ / ".local"), 0755u) << "a folder that was there is left as it was";
    EXPECT_EQ(Mode(home_ / ".local/share"), 0700u);
    EXPECT_EQ(Mode(Folder()), 0700u);
    EXPECT_FALSE(fs::exists(Folder() / SavedGameFileName));
    EXPECT_EQ(Prepare().error, "") << "a second start finds the folder made";
}

TEST_F(PrepareDataFolderTest, SaysWhyWhenAFileStandsInTheWay) {
    fs::create_directories(home_ / ".local");
    // A regular file takes the place of a parent folder, so the failure comes one level above the
    // folder that the message must name.
    Write(home_ / ".local/share", "not a folder");

    const DataFolderResult result = Prepare();

    EXPECT_NE(result.error.find("cannot make the folder " + Folder().string()), std::string::npos)
        << result.error;
    EXPECT_EQ(Read(home_ / ".local/share"), "not a folder");
}

// What the data folder holds: every name in it.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives names in no fixed order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

using BringOverTest = PrepareDataFolderTest;

TEST_F(BringOverTest, BringsOverTheGameTheMenuLeftInTheHomeFolder) {
    Write(home_ / SavedGameFileName, "the old game");
    ASSERT_EQ(Prepare().error, "");

    const BringOverResult result = BringOverSavedGame(Folder(), home_.c_str());

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(Read(Folder() / SavedGameFileName), "the old game");
    EXPECT_EQ(Read(home_ / SavedGameFileName), "the old game") << "the old file stays";
    EXPECT_EQ(Names(Folder()), std::vector<std::string>{SavedGameFileName})
        << "no partial copy is left behind";
}

TEST_F(BringOverTest, NeverReplacesAGameAlreadyInTheFolder) {
    fs::create_directories(Folder());
    Write(Folder() / SavedGameFileName, "the game of the data folder");
    Write(home_ / SavedGameFileName, "the old game");

    // Finding a game already there counts as success, so the error stays empty although nothing is
    // copied.
    EXPECT_EQ(BringOverSavedGame(Folder(), home_.c_str()).error, "");

    EXPECT_EQ(Read(Folder() / SavedGameFileName), "the game of the data folder");
}

// Whatever keeps the old file from being brought over, it stays exactly where
// and what it was, and the data folder gets nothing of it.
TEST_F(BringOverTest, AFailureLeavesTheOldFileAsItWasAndNothingBehind) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& old)> make;
        const char* reason;
        std::function<void()> limit; // set just before, undone after
    };
    // Later tests bring over 296 bytes successfully, so the last case, at 297, is refused for a
    // single byte too many.
    const std::string game(296, '\1');
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const Case cases[] = {
        {"link to a folder",
         [&](const fs::path& old) {
             fs::create_directory(home_ / "folder");
             fs::create_symlink(home_ / "folder", old);
         },
         "not a file",
         {}},
        {"named pipe", [](const fs::path& old) { ::mkfifo(old.c_str(), 0600); }, "not a file", {}},
        {"link to nothing",
         [&](const fs::path& old) { fs::create_symlink(home_ / "nowhere", old); },
         "No such file",
         {}},
        {"full disk", [&](const fs::path& old) { Write(old, game); }, "too large",
         [] {
             // Only the soft limit is lowered; the hard one stays, so the process may raise it
             // again afterwards. With 100 bytes allowed, a copy of 296 cannot be completed.
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = 100;
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
        // Longer than any saved game, as another program's file or one
        // grown by mistake (gigabytes) would be: it is not read, let alone
        // copied.
        {"longer than a saved game",
         [&](const fs::path& old) { Write(old, game + "x"); },
         "longer than a saved game",
         {}},
    };
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's old file and data folder, so the empty listing expected below
        // speaks for this case alone.
        fs::remove_all(home_);
        fs::create_directories(Folder());
        const fs::path old = home_ / SavedGameFileName;
        c.make(old);
        // symlink_status describes the link and not its target, so a link to nothing can be
        // recorded too. Content is read for regular files only: opening the pipe for reading would
        // wait for a writer.
        const fs::file_status kind = fs::symlink_status(old);
        const std::string link = fs::is_symlink(kind) ? fs::read_symlink(old).string() : "";
        const std::string content = fs::is_regular_file(kind) ? Read(old) : "";

        // Cases without a limit hold an empty function, and calling one would throw.
        if (c.limit)
            c.limit();
        const BringOverResult result = BringOverSavedGame(Folder(), home_.c_str());
        ::setrlimit(RLIMIT_FSIZE, &before);

        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_EQ(result.from, old);
        EXPECT_EQ(fs::symlink_status(old).type(), kind.type());
        if (fs::is_symlink(kind)) {
            EXPECT_EQ(fs::read_symlink(old).string(), link);
        }
        if (fs::is_regular_file(kind)) {
            EXPECT_EQ(Read(old), content);
        }
        EXPECT_EQ(Names(Folder()), std::vector<std::string>{});
    }
    std::signal(SIGXFSZ, oldHandler);
}

// A copy cut short while bringing the old game over (a process number's
// partial copy, of any size) leaves nothing once the next copy holds the
// folder.
TEST_F(BringOverTest, APartialCopyOfAnEarlierRunIsGoneUnderTheLock) {
    Write(home_ / SavedGameFileName, std::string(296, '\1'));
    fs::create_directories(Folder());
    // The leftover is longer than the 296-byte game and carries a fixed number in its name, so
    // neither its size nor this process's number can be what gets it removed.
    Write(Folder() / (std::string(SavedGameFileName) + ".31337.copying"), std::string(5000, 'p'));
    {
        // The inner block lets go of the lock before the folder is listed.
        const SavedGameLock lock(QString::fromStdString((Folder() / SavedGameFileName).string()));
        ASSERT_FALSE(lock.HeldElsewhere());
        EXPECT_EQ(BringOverSavedGame(Folder(), home_.c_str()).error, "");
    }
    EXPECT_EQ(Names(Folder()), std::vector<std::string>{SavedGameFileName});
    EXPECT_EQ(Read(Folder() / SavedGameFileName), std::string(296, '\1'));
}

// Two copies started together from the menu: each takes the data folder's
// lock first, so the old game is brought over once, whole, and no copy plays
// on another file.
TEST_F(BringOverTest, TwoCopiesStartedTogetherBringItOverOnce) {
    const std::string old(296, 'g');
    Write(home_ / SavedGameFileName, old);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // Only the data folder is cleared; the old game stays in the home, so every round starts
        // from the same state.
        fs::remove_all(Folder());
        ASSERT_EQ(Prepare().error, "");
        // The pipe is a starting gate: nothing is written to it, and each child's read returns
        // only when every write end is closed. A child must therefore close its own write end
        // first, or it would wait for itself.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t copies[2];
        for (pid_t& copy : copies) {
            copy = ::fork();
            ASSERT_GE(copy, 0);
            if (copy == 0) {
                char byte = 0;
                ::close(go[1]);
                [[maybe_unused]] const ssize_t got = ::read(go[0], &byte, 1);
                // Exit code 3 means the lock was held elsewhere, 0 that bringing over gave no
                // error, and 1 that it did. The child leaves through _exit, so it never runs the
                // rest of the test.
                int code = 3;
                {
                    // Ended as the game ends, letting go of the lock.
                    const SavedGameLock lock(
                        QString::fromStdString((Folder() / SavedGameFileName).string()));
                    if (!lock.HeldElsewhere())
                        code = BringOverSavedGame(Folder(), home_.c_str()).error.empty() ? 0 : 1;
                }
                ::_exit(code);
            }
        }
        ::close(go[0]);
        ::close(go[1]); // both start now
        // Both may end with 0 when one finishes before the other takes the lock; the second then
        // finds the game in place. Two 3s would pass here but fail the next check, as no game
        // would be there.
        for (pid_t copy : copies) {
            int status = 0;
            ::waitpid(copy, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3))
                << status;
        }
        EXPECT_EQ(Read(Folder() / SavedGameFileName), old);
        EXPECT_EQ(Names(Folder()), std::vector<std::string>{SavedGameFileName});
    }
    EXPECT_EQ(Read(home_ / SavedGameFileName), old);
}

} // namespace
} // namespace fizzlebead
