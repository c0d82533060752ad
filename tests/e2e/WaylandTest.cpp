// The program as a native Wayland client of weston: the title bar that Qt
// draws there offers a maximize button even on windows of a fixed size, and
// a click on it must not end the program; a dialog stays above the main
// window it holds; and the place an X11 session saved survives a Wayland
// session, where a program cannot know where its windows are.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "ChildProcesses.h"
#include "PlayTestSupport.h"
#include "SavedGameName.h"
#include "Weston.h"

namespace fizzlebead::e2e {
namespace {

// The title bar Qt draws on Wayland: 30 pixels high over a 3-pixel border,
// the maximize button 18 pixels square, its right edge 31 pixels left of the
// window's right edge.
constexpr int TitleBarHeight = 30;
constexpr int Border = 3;

struct WaylandRun {
    std::unique_ptr<XServer> server = XServer::Start(800, 600);
    std::unique_ptr<Weston> weston = Weston::Start(*server, 800, 600);
    std::string directory;
    pid_t program = 0;

    explicit WaylandRun(const SavedGameBytes& saved) {
        if (!weston)
            return;
        directory = (std::filesystem::temp_directory_path() /
                     ("fizzlebead-wayland-" + std::to_string(::getpid())))
                        .string();
        std::filesystem::create_directories(directory);
        std::ofstream(directory + "/" + SavedGameFileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(saved.data()), saved.size());
        program = StartChild(
            {FIZZLEBEAD_PROGRAM},
            ChildOptions{directory, weston->ClientEnvironment(), directory + "/program.log", {}});
    }
    ~WaylandRun() {
        if (program && ChildRunning(program))
            KillChild(program, SIGKILL);
        if (!directory.empty())
            std::filesystem::remove_all(directory);
    }

    Image Output() { return server->Grab(server->Geometry(weston->output())); }

    // The board's client origin in weston's output, once it shows.
    std::optional<Point> Board() {
        std::optional<Point> found;
        WaitUntil([&] { return (found = FindBoardOrigin(Output())).has_value(); }, 30s);
        return found;
    }

    void ClickOnOutput(Point point) {
        const Rect output = server->Geometry(weston->output());
        server->Click(output.left + point.x, output.top + point.y);
    }
    // The pointer out of the way, where it hides nothing of the windows.
    void PointerAside() {
        const Rect output = server->Geometry(weston->output());
        server->MovePointer(output.left + output.width - 2, output.top + output.height - 2);
        WaitUntil([] { return false; }, 200ms);
    }
    void KeyOnOutput(const std::string& keys) {
        server->Focus(weston->output());
        server->Key(keys);
    }

    std::string Log() const {
        std::ifstream log(directory + "/program.log");
        std::ostringstream text;
        text << log.rdbuf();
        return text.str();
    }
};

// The height of the menu bar above the board, as it shows on X11.
int MenuBarHeight() {
    GameRun run(SharedServer(), Encode(SavedGame{}));
    const int height = run.OnScreen(Point{0, 0}).y - SharedServer().Geometry(run.mainWindow()).top;
    run.Kill(SIGKILL);
    return height;
}

TEST(Wayland, TheMaximizeButtonKeepsTheGameAndThePlaceSurvives) {
    const int menuBar = MenuBarHeight();
    const SavedGame game{.style = Standard, .rows = {".....G.....", "BCRY.GBYR.B"}};
    WaylandRun run(Encode(WithPlace(game, 200, 300)));
    if (!run.weston)
        GTEST_SKIP() << "weston did not start (scripts/setup.sh installs it)";
    const std::optional<Point> board = run.Board();
    ASSERT_TRUE(board.has_value()) << "the board never showed; the program said:\n" << run.Log();

    // The main window's maximize button, then the Options window's.
    const int windowRight = board->x + 248 + Border;
    const int titleTop = board->y - menuBar - TitleBarHeight;
    run.ClickOnOutput(Point{windowRight - 40, titleTop + 15});
    WaitUntil([] { return false; }, 1s);
    ASSERT_TRUE(ChildRunning(run.program)) << "the maximize button ended the program:\n"
                                           << run.Log();
    // Back to the normal size: the button again.
    const std::optional<Point> maximized = run.Board();
    ASSERT_TRUE(maximized.has_value()) << "the board is gone";
    // Maximized, the window spans the output's width.
    run.ClickOnOutput(
        Point{run.Output().width() - 40, maximized->y - menuBar - TitleBarHeight + 15});
    WaitUntil([] { return false; }, 1s);
    ASSERT_TRUE(ChildRunning(run.program)) << run.Log();

    // Options over the main window; a click on the main window's board
    // beside it leaves it on top.
    run.PointerAside();
    const Image before = run.Output();
    run.KeyOnOutput("ctrl+o");
    // Shown and drawn: the picture has changed and settled.
    // Settled means the same picture over half a second: a busy machine may
    // draw the dialog's focus frame a moment after the dialog.
    Image withDialog;
    ASSERT_TRUE(WaitUntil(
        [&] {
            WaitUntil([] { return false; }, 500ms);
            Image now = run.Output();
            const bool settled = !(now == before) && now == withDialog;
            withDialog = std::move(now);
            return settled;
        },
        20s))
        << "the Options window never settled";
    int left = withDialog.width(), top = withDialog.height(), right = -1, bottom = -1;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (!(before.at(x, y) == withDialog.at(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GT(right, left) << "the Options window did not show";
    const std::optional<Point> shown = FindBoardOrigin(before);
    ASSERT_TRUE(shown.has_value());
    run.ClickOnOutput(Point{shown->x + 5, shown->y + 5});
    WaitUntil([] { return false; }, 1s);
    run.PointerAside();
    const Image afterClick = run.Output();
    int changed = 0;
    // The dialog's middle, away from its title bar, which may change colour.
    for (int y = top + (bottom - top) / 4; y < bottom - (bottom - top) / 4; ++y)
        for (int x = left + (right - left) / 4; x < right - (right - left) / 4; ++x)
            changed += !(afterClick.at(x, y) == withDialog.at(x, y));
    EXPECT_EQ(changed, 0) << "the main window came over the dialog";

    // Asked to end, the program saves, and the place it could not know is
    // the one it was given.
    ::kill(run.program, SIGTERM);
    const std::optional<int> status = WaitForChild(run.program, 10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.Log();
    std::ifstream file(run.directory + "/" + SavedGameFileName, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_EQ(bytes.size(), SavedGameSize);
    EXPECT_EQ(bytes[1] * 256 + bytes[2], 300) << "top";
    EXPECT_EQ(bytes[3] * 256 + bytes[4], 200) << "left";
}

// The desktop session ends without a word to the program: the compositor
// goes, and Qt ends the program as its connection breaks. The burst made a
// moment before is on disk all the same.
TEST(Wayland, AnEndedSessionKeepsTheLastBurst) {
    const SavedGame game{.style = Standard, .rows = {"...........", "RR........B"}};
    WaylandRun run(Encode(game));
    if (!run.weston)
        GTEST_SKIP() << "weston did not start (scripts/setup.sh installs it)";
    // Where the board settles: weston may place the window after it first
    // shows.
    std::optional<Point> board = run.Board();
    for (std::optional<Point> before;
         board && !(before && before->x == board->x && before->y == board->y);) {
        before = board;
        WaitUntil([] { return false; }, 500ms);
        board = run.Board();
    }
    ASSERT_TRUE(board.has_value()) << "the board never showed; the program said:\n" << run.Log();
    const Point cell = CellOrigin(1, 12);
    const Point red{board->x + cell.x + 10, board->y + cell.y + 10};
    run.ClickOnOutput(red);
    WaitUntil([] { return false; }, 300ms);
    run.ClickOnOutput(red);
    const std::string path = run.directory + "/" + SavedGameFileName;
    auto scoreOnDisk = [&] {
        std::ifstream file(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        if (bytes.size() != SavedGameSize)
            return -1;
        SavedGameBytes whole{};
        std::copy(bytes.begin(), bytes.end(), whole.begin());
        return Decode(whole).position.score;
    };
    EXPECT_TRUE(WaitUntil([&] { return scoreOnDisk() == 200; })) << run.Log();

    run.weston.reset();
    const std::optional<int> status = WaitForChild(run.program, 10s);
    ASSERT_TRUE(status.has_value()) << "the program outlived its compositor";
    run.program = 0;
    EXPECT_EQ(scoreOnDisk(), 200);
}

} // namespace
} // namespace fizzlebead::e2e
