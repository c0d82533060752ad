// Shared pieces of the end-to-end tests: one X server for the whole test
// program, and waits that report what the screen showed when they fail.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "SavedGames.h"

namespace fizzlebead::e2e {

inline XServer& SharedServer() {
    static std::unique_ptr<XServer> server = XServer::Start();
    return *server;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

// A block of one colour on the board.
struct Block {
    CellSet cells;
    char letter = '?';
};

inline void ExpectHighlight(GameRun& run, const Block& block) {
    std::vector<std::string> faults;
    WaitUntil([&] {
        faults = HighlightFaults(run.Board(), block.cells, block.letter);
        return faults.empty();
    });
    EXPECT_TRUE(faults.empty()) << "the highlight shows:" << Lines(faults);
}

inline void ExpectRows(GameRun& run, const std::vector<std::string>& rows) {
    EXPECT_TRUE(run.WaitForRows(rows))
        << "the board shows" << Lines(run.Rows(static_cast<int>(rows.size()))) << "\nnot"
        << Lines(rows);
}

// The saved game on disk now, when the file is whole.
inline std::optional<GameState> SavedGameNow(const GameRun& run) {
    const std::vector<uint8_t> bytes = run.FileBytes();
    if (bytes.size() != SavedGameSize)
        return std::nullopt;
    SavedGameBytes whole{};
    std::copy(bytes.begin(), bytes.end(), whole.begin());
    return Decode(whole);
}

// Keeps a failed run's directory, with a picture of the screen.
struct KeepOnFailure {
    GameRun& run;
    ~KeepOnFailure() {
        if (::testing::Test::HasFailure())
            run.KeepFiles();
    }
};

// The program ended by itself, normally.
inline void ExpectCleanExit(GameRun& run) {
    const std::optional<int> status = run.WaitForExit();
    ASSERT_TRUE(status.has_value()) << "the program is still running";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << "wait status " << *status << "; the program said:\n"
        << run.ProgramOutput();
}

// Under a screen reader Esc on the main window asks before the game closes,
// No the default: the question takes the keys, its Yes key (in the player's
// language) answers it, and the program ends.
inline void QuitAnsweringYes(GameRun& run, const std::string& yesKey = "y") {
    run.KeyOnMain("Escape");
    const bool asked = WaitUntil([&] {
        const ::Window focused = run.server().FocusedWindow();
        return focused > 1 && focused != run.mainWindow();
    });
    ASSERT_TRUE(asked) << "Esc quit without asking";
    run.server().Key(yesKey);
    ExpectCleanExit(run);
}

} // namespace fizzlebead::e2e
