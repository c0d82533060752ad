// One run of the real program on the private X server, in a scratch
// directory holding the saved game it starts from.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "BoardPixels.h"
#include "SavedGameCodec.h"
#include "XServer.h"

namespace fizzlebead::e2e {

using namespace std::chrono_literals;

// Polls the condition until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

class GameRun {
public:
    // Writes the saved game, starts the program and waits for the board.
    // `environment` holds NAME=value variables added to the program's own.
    GameRun(XServer& server, const SavedGameBytes& savedGame,
            const std::vector<std::string>& environment = {});
    // Lets `prepare` fill the scratch directory (it is given its path),
    // starts the program, answers that many start-up message boxes with
    // Enter and waits for the board.
    GameRun(XServer& server, const std::function<void(const std::string&)>& prepare,
            int startUpBoxes, const std::vector<std::string>& environment = {});
    // Kills the program if it still runs and removes the scratch directory
    // (kept, and named on the standard error, when `keepFiles` was called).
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The board area as shown now, (0, 0) at the board's client origin (where
    // the frame shows, or last showed).
    Image Board();
    // The whole screen as shown now.
    Image Screen();
    // Screen coordinates of a point of the board area.
    Point OnScreen(Point board) const;

    void ClickCell(int column, int row, unsigned button = 1);
    // Focuses the window and presses the key on it.
    void KeyOn(::Window window, const std::string& combination);
    void KeyOnMain(const std::string& combination);

    // Waits for a window of that title to be shown and drawn (or to be gone).
    std::optional<::Window> WaitForWindow(const std::string& title);
    bool WaitForWindowGone(const std::string& title);

    // Waits until the board reads as these rows (top first).
    bool WaitForRows(const std::vector<std::string>& rows);
    std::vector<std::string> Rows(int rowsInPlay);

    // The program's wait status once it has ended within the timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = 10s);
    bool Running();
    void Kill(int signal);
    // Starts one more copy of the program in the same directory; its process.
    pid_t StartAnotherCopy();

    std::string SavedGamePath() const;
    // The saved-game file's bytes, and its size (-1 when it is missing).
    std::vector<uint8_t> FileBytes() const;
    SavedGameBytes SavedGame() const;
    std::string ProgramOutput() const;
    // The program's memory map as the system lists it: the files it has loaded.
    std::string MappedFiles() const;

    ::Window mainWindow() const { return main_; }
    pid_t pid() const { return program_; }
    XServer& server() { return server_; }
    const std::string& directory() const { return directory_; }
    // Keeps the scratch directory, with a picture of the screen in it.
    void KeepFiles();

private:
    pid_t StartProgram(const std::string& log);
    // Finds the board frame in the main window as it is now and keeps its
    // place; nothing when no frame shows.
    std::optional<Point> Locate();

    XServer& server_;
    std::string directory_;
    std::vector<std::string> environment_;
    pid_t program_ = 0;
    ::Window main_ = 0;
    Point origin_;
    bool keep_ = false;
};

} // namespace fizzlebead::e2e
