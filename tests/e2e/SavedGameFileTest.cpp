// The saved game survives what a player may do to it: a second copy started
// on the same folder (also where the folder cannot be locked), a file the
// game cannot use, a link put in the file's place while the game runs, a kill
// while the Game Over window is open.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>

#include "ChildProcesses.h"
#include "PlayTestSupport.h"
#include "SavedGameName.h"

namespace fizzlebead::e2e {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Backup(const std::string& directory) {
    return directory + "/" + SavedGameFileName + SavedGameBackupSuffix;
}

// A file system that refuses flock (NOFLOCK_LIBRARY), as a network mount
// without a lock service does, or every lock (NOLOCKS_LIBRARY); the
// sanitizers' run-time need not come first then.
std::vector<std::string> OnFileSystemRefusing(const char* library) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {std::string("LD_PRELOAD=") + library,
            "ASAN_OPTIONS=" + std::string(asan && *asan ? asan : "") + ":verify_asan_link_order=0"};
}

std::string LockFile(const GameRun& run) {
    return run.SavedGamePath() + SavedGameLockSuffix;
}

class SecondCopy : public ::testing::TestWithParam<bool> {};

TEST_P(SecondCopy, SaysSoAndLeavesTheSavedGameToTheFirst) {
    const bool withoutFlock = GetParam();
    const SavedGame game{.style = Standard, .rows = {"GG........R", "BB........R"}, .score = 7};
    GameRun run(SharedServer(), Encode(game),
                withoutFlock ? OnFileSystemRefusing(NOFLOCK_LIBRARY) : std::vector<std::string>{});
    KeepOnFailure keep{run};
    const std::vector<uint8_t> before = run.FileBytes();
    EXPECT_TRUE(fs::exists(LockFile(run))) << "the lock file is held beside the folder's lock";

    const pid_t second = run.StartAnotherCopy();
    const std::optional<::Window> box = run.WaitForWindow("Error");
    ASSERT_TRUE(box.has_value()) << "the second copy showed no box";
    EXPECT_EQ(run.server().ShownWindows("Fizzlebead").size(), 1u)
        << "the second copy opened a main window";
    run.KeyOn(*box, "Return");
    const std::optional<int> status = WaitForChild(second, 10s);
    ASSERT_TRUE(status.has_value()) << "the second copy did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "wait status " << *status;
    EXPECT_EQ(run.FileBytes(), before);

    // The first copy plays on and saves as ever.
    ASSERT_TRUE(run.Running());
    run.ClickCell(11, 12);
    run.ClickCell(11, 12);
    ExpectRows(run, PaddedRows(Standard, {".........GG", ".........BB"}));
    run.KeyOnMain("Escape");
    ExpectCleanExit(run);
    EXPECT_EQ(Decode(run.SavedGame()).position.score, 900) << "7 points and the pair's 2";
    EXPECT_FALSE(fs::exists(LockFile(run))) << "nothing is left behind";
}

INSTANTIATE_TEST_SUITE_P(Locks, SecondCopy, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? "WithoutFlock" : "WithFlock";
});

// Where no lock of any kind can be had, the game says so once and goes on.
TEST(NoLockAtAll, TheGameSaysSoOnceAndGoesOn) {
    const SavedGame game{.style = Standard, .rows = {"GG........R", "BB........R"}, .score = 7};
    const SavedGameBytes bytes = Encode(game);
    GameRun run(
        SharedServer(),
        [&](const std::string& directory) {
            std::ofstream file(directory + "/" + SavedGameFileName, std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        },
        1, OnFileSystemRefusing(NOLOCKS_LIBRARY));
    KeepOnFailure keep{run};
    EXPECT_TRUE(run.server().ShownWindows("Error").empty()) << "one box only";
    EXPECT_FALSE(fs::exists(LockFile(run)));

    run.ClickCell(11, 12);
    run.ClickCell(11, 12);
    ExpectRows(run, PaddedRows(Standard, {".........GG", ".........BB"}));
    run.KeyOnMain("Escape");
    ExpectCleanExit(run);
    EXPECT_EQ(Decode(run.SavedGame()).position.score, 900);
}

// Replaced by a link while the game runs, the file is moved aside at exit as
// the link it is: what it points to is never written.
TEST(ReplacedWhileRunning, TheLinkIsMovedAsideAtExitAndWhatItPointsToIsUntouched) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> makeTarget; // its path
        std::function<void(const std::string&)> expectUntouched;
    };
    const Case cases[] = {
        {"text file",
         [](const std::string& directory) {
             std::ofstream(directory + "/notes.txt") << "the player's notes";
             return directory + "/notes.txt";
         },
         [](const std::string& target) { EXPECT_EQ(ReadFile(target), "the player's notes"); }},
        {"named pipe",
         [](const std::string& directory) {
             EXPECT_EQ(::mkfifo((directory + "/pipe").c_str(), 0600), 0);
             return directory + "/pipe";
         },
         [](const std::string& target) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(target))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedGame game{.style = Shifter, .rows = {"GG........R"}, .score = 12};
        GameRun run(SharedServer(), Encode(game));
        KeepOnFailure keep{run};
        const std::string target = c.makeTarget(run.directory());
        fs::remove(run.SavedGamePath());
        fs::create_symlink(target, run.SavedGamePath());

        run.KeyOnMain("Escape");
        const std::optional<::Window> box = run.WaitForWindow("Error");
        ASSERT_TRUE(box.has_value()) << "no box says where the link went";
        run.KeyOn(*box, "Return");
        ExpectCleanExit(run);

        c.expectUntouched(target);
        EXPECT_EQ(fs::read_symlink(Backup(run.directory())), target);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(run.SavedGamePath())));
        const GameState saved = Decode(run.SavedGame());
        EXPECT_EQ(saved.game.style, Shifter);
        EXPECT_EQ(saved.position.score, 1200);
    }
}

// Each is moved aside at start-up, with one box; the new game is saved at
// exit in a file of its own, and what the old name pointed to is untouched.
TEST(UnusableSavedGame, IsMovedAsideAndNeverWaitedOn) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::function<void(const std::string&)> expectKept;
    };
    const Case cases[] = {
        {"named pipe",
         [](const std::string& directory) {
             ASSERT_EQ(::mkfifo((directory + "/" + SavedGameFileName).c_str(), 0600), 0);
         },
         [](const std::string& directory) {
             EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Backup(directory))));
         }},
        {"link to a foreign file",
         [](const std::string& directory) {
             std::ofstream(directory + "/notes.txt") << "the player's notes";
             fs::create_symlink(directory + "/notes.txt", directory + "/" + SavedGameFileName);
         },
         [](const std::string& directory) {
             EXPECT_EQ(ReadFile(directory + "/notes.txt"), "the player's notes");
             EXPECT_EQ(fs::read_symlink(Backup(directory)), directory + "/notes.txt");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run(SharedServer(), c.make, 1);
        KeepOnFailure keep{run};
        run.KeyOnMain("Escape");
        ExpectCleanExit(run);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(run.SavedGamePath())));
        EXPECT_EQ(Decode(run.SavedGame()).game.style, Standard);
        c.expectKept(run.directory());
    }
}

TEST(KilledAtGameOver, KeepsTheFinishedBoardAndTheHighScore) {
    const SavedGame game{.style = Continuous,
                         .rows = {"BRBRBRBRBGG"},
                         .queue = {"Y", "C", "B", "B", "B", "B", "B", "B", "B", "B"},
                         .statistics = {{{}, {3, 500, 1}, {}, {}}}};
    GameRun run(SharedServer(), Encode(game));
    KeepOnFailure keep{run};
    ExpectRows(run, PaddedRows(Continuous, game.rows));

    run.ClickCell(10, 11);
    run.ClickCell(10, 11);
    ASSERT_TRUE(run.WaitForWindow("High Score!").has_value()) << "no Game Over window";
    run.Kill(SIGKILL);

    const GameState saved = Decode(run.SavedGame());
    EXPECT_EQ(saved.statistics[Continuous].highScore, 200);
    EXPECT_EQ(saved.statistics[Continuous].gamesPlayed, 3) << "counted when the next game begins";
    const std::vector<std::string> rows = AllRows(saved);
    EXPECT_EQ(rows[FedRows - 1], "YCBRBRBRBRB");
    for (int r = 1; r < FedRows; ++r)
        EXPECT_EQ(rows[r - 1], "...........") << "row " << r;
}

} // namespace
} // namespace fizzlebead::e2e
