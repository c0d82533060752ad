/*
 * Runs the program as a child process in a scratch directory, sends it clicks and keys through the
 * X server, and judges it by screen pictures and the files it leaves. Construction has a fixed
 * order: fill the directory, start the program, answer the start-up boxes, find the main window,
 * wait for a steady board frame. Waits on the screen poll through WaitUntil. Board and ClickCell
 * look up the frame again first, so a moved window does no harm.
 */
#include "GameRun.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "ChildProcesses.h"
#include "SavedGameName.h"

namespace fizzlebead::e2e {

namespace {

constexpr int ClientWidth = 248;
constexpr int ClientHeight = 274;

// mkdtemp replaces the X's inside `pattern` itself, so the string returned is the path of the new
// directory. An empty TMPDIR counts as unset.
std::string MakeScratchDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fizzlebead-e2e-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch directory");
    return pattern;
}

// In a sanitised build, leaks of system libraries are not the program's.
std::string LeakSuppressions() {
    const char* options = std::getenv("LSAN_OPTIONS");
    std::string variable = "LSAN_OPTIONS=";
    // Inherited options stay in front, joined by a colon: "a=1" gives
    // "LSAN_OPTIONS=a=1:suppressions=...".
    if (options && *options)
        variable += std::string(options) + ":";
    return variable + "suppressions=" + LSAN_SUPPRESSIONS;
}

} // namespace

// The condition is tested before the clock, so it runs at least once even with a zero timeout. The
// wait can overrun by one sleep and one slow condition.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
}

GameRun::GameRun(XServer& server, const SavedGameBytes& savedGame,
                 const std::vector<std::string>& environment)
    : GameRun(
          server,
          [&savedGame](const std::string& directory) {
              // The stream closes when this function returns, so the bytes are in the file before
              // the program starts.
              std::ofstream file(directory + "/" + SavedGameFileName, std::ios::binary);
              file.write(reinterpret_cast<const char*>(savedGame.data()), savedGame.size());
          },
          0, environment) {}

GameRun::GameRun(XServer& server, const std::function<void(const std::string&)>& prepare,
                 int startUpBoxes, const std::vector<std::string>& environment)
    : server_(server), directory_(MakeScratchDirectory()), environment_(environment) {
    prepare(directory_);
    program_ = StartProgram(directory_ + "/program.log");
    for (int box = 0; box < startUpBoxes; ++box) {
        const std::optional<::Window> shown = WaitForWindow("Error");
        if (!shown)
            throw std::runtime_error("no start-up message box; the program said:\n" +
                                     ProgramOutput());
        KeyOn(*shown, "Return");
        // Without this wait the next round could find the same box again and count it twice.
        if (!WaitForWindowGone("Error"))
            throw std::runtime_error("the start-up message box stays");
    }
    if (!WaitUntil(
            [this] {
                const auto window = server_.ShownWindow("Fizzlebead");
                main_ = window.value_or(0);
                // A program that has ended also stops the polling, which spares the full 30
                // seconds; main_ is then still 0, and the check below reports the failure.
                return window.has_value() || !Running();
            },
            30s) ||
        !main_)
        throw std::runtime_error("the main window did not appear; the program said:\n" +
                                 ProgramOutput());
    // The window may still be laid out and placed when it first shows: the
    // board counts as shown once its frame stays in one place.
    std::optional<Point> last;
    if (!WaitUntil(
            [this, &last] {
                const std::optional<Point> now = Locate();
                // Two polls in a row must find the frame at the same point; a poll that finds none
                // empties `last` and starts the comparison over.
                const bool steady = now && last && now->x == last->x && now->y == last->y;
                last = now;
                return steady;
            },
            30s))
        throw std::runtime_error("the board frame was not drawn");
}

std::optional<Point> GameRun::Locate() {
    const Rect window = server_.Geometry(main_);
    const std::optional<Point> found = FindBoardOrigin(server_.Grab(window));
    if (!found)
        return std::nullopt;
    // The frame is found relative to the window's picture: a window at (100, 50) with the frame at
    // (4, 30) in it gives (104, 80) on the screen. When no frame is found, origin_ keeps its last
    // value.
    origin_ = Point{window.left + found->x, window.top + found->y};
    return origin_;
}

GameRun::~GameRun() {
    // The program goes first, since it writes into the directory removed below.
    if (program_ && Running())
        Kill(SIGKILL);
    if (keep_)
        std::cerr << "The run's files are kept in " << directory_ << "\n";
    else
        std::filesystem::remove_all(directory_);
}

void GameRun::KeepFiles() {
    // A second call must not replace the first picture of the screen.
    if (keep_)
        return;
    keep_ = true;
    Screen().WritePpm(directory_ + "/screen.ppm");
}

Image GameRun::Board() {
    Locate();
    return server_.Grab(Rect{origin_.x, origin_.y, ClientWidth, ClientHeight});
}

Image GameRun::Screen() {
    return server_.GrabScreen();
}

// Uses origin_ as last found and does not look for the frame again.
Point GameRun::OnScreen(Point board) const {
    return Point{origin_.x + board.x, origin_.y + board.y};
}

void GameRun::ClickCell(int column, int row, unsigned button) {
    Locate();
    const Point cell = OnScreen(CellOrigin(column, row));
    server_.Click(cell.x + 10, cell.y + 10, button);
}

void GameRun::KeyOn(::Window window, const std::string& combination) {
    // Key names no window and goes to whichever has the focus.
    server_.Focus(window);
    server_.Key(combination);
}

void GameRun::KeyOnMain(const std::string& combination) {
    KeyOn(main_, combination);
}

// Gives the window from the last poll even if its picture never settled in time; nothing means it
// was not shown at that poll.
std::optional<::Window> GameRun::WaitForWindow(const std::string& title) {
    // Shown, and drawn: the picture of the window has settled.
    std::optional<::Window> window;
    Image last;
    WaitUntil([&] {
        window = server_.ShownWindow(title);
        if (!window)
            return false;
        Image now = server_.Grab(server_.Geometry(*window));
        // Two empty pictures compare equal, so the width check keeps them from counting as
        // settled.
        const bool settled = now.width() > 0 && now == last;
        last = std::move(now);
        return settled;
    });
    return window;
}

bool GameRun::WaitForWindowGone(const std::string& title) {
    return WaitUntil([&] { return server_.ShownWindows(title).empty(); });
}

std::vector<std::string> GameRun::Rows(int rowsInPlay) {
    return ShownRows(Board(), rowsInPlay);
}

bool GameRun::WaitForRows(const std::vector<std::string>& rows) {
    // The number of expected rows decides how many are read from the board.
    return WaitUntil([&] { return Rows(static_cast<int>(rows.size())) == rows; });
}

std::optional<int> GameRun::WaitForExit(std::chrono::milliseconds timeout) {
    return WaitForChild(program_, timeout);
}

bool GameRun::Running() {
    return ChildRunning(program_);
}

void GameRun::Kill(int signal) {
    KillChild(program_, signal);
}

std::string GameRun::SavedGamePath() const {
    return directory_ + "/" + SavedGameFileName;
}

pid_t GameRun::StartProgram(const std::string& log) {
    // In English, whatever the machine's language, unless the test asks for
    // another.
    std::vector<std::string> variables = {"DISPLAY=" + server_.displayName(), "QT_QPA_PLATFORM=xcb",
                                          LeakSuppressions(), "LANGUAGE=en"};
    variables.insert(variables.end(), environment_.begin(), environment_.end());
    return StartChild({FIZZLEBEAD_PROGRAM}, ChildOptions{directory_, variables, log, {}});
}

// Has its own log, so ProgramOutput still tells of the first copy only. program_ is unchanged: the
// caller must wait for the new process itself.
pid_t GameRun::StartAnotherCopy() {
    return StartProgram(directory_ + "/another.log");
}

// A missing file gives an empty vector.
std::vector<uint8_t> GameRun::FileBytes() const {
    std::ifstream file(SavedGamePath(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

SavedGameBytes GameRun::SavedGame() const {
    const std::vector<uint8_t> bytes = FileBytes();
    // std::copy does not check the size of its target, so the length is settled first.
    if (bytes.size() != SavedGameSize)
        throw std::runtime_error("the saved game holds " + std::to_string(bytes.size()) +
                                 " bytes, not 296");
    SavedGameBytes saved{};
    std::copy(bytes.begin(), bytes.end(), saved.begin());
    return saved;
}

// Empty when the process's entry in /proc can no longer be read.
std::string GameRun::MappedFiles() const {
    std::ifstream maps("/proc/" + std::to_string(program_) + "/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str();
}

std::string GameRun::ProgramOutput() const {
    std::ifstream log(directory_ + "/program.log");
    std::ostringstream text;
    text << log.rdbuf();
    return text.str();
}

} // namespace fizzlebead::e2e
