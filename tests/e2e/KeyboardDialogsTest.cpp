// Options and Statistics open from the main window's shortcuts, over the
// disabled main window, and close from the keyboard; closing them changes
// nothing the file keeps.
#include <sys/wait.h>

#include <chrono>

#include "PlayTestSupport.h"

namespace fizzlebead::e2e {
namespace {

struct Dialog {
    const char* shortcut;
    const char* title;
    const char* closeKey;
};

TEST(KeyboardDialogs, OpenWithShortcutsAndCloseWithEscOrEnter) {
    const SavedGame game{.style = Shifter,
                         .rows = {"..G.......R", "B.GY.C.YYRR"},
                         .statistics = {{{2, 1234, 30}, {}, {}, {}}},
                         .score = 17};
    const SavedGameBytes written = Encode(game);
    GameRun run(SharedServer(), written);
    KeepOnFailure keep{run};
    const std::vector<std::string> rows = PaddedRows(Shifter, game.rows);
    ExpectRows(run, rows);

    for (const Dialog& dialog :
         {Dialog{"ctrl+o", "Options", "Escape"}, Dialog{"ctrl+s", "Statistics", "Return"}}) {
        SCOPED_TRACE(dialog.title);
        run.KeyOnMain(dialog.shortcut);
        const std::optional<::Window> window = run.WaitForWindow(dialog.title);
        ASSERT_TRUE(window.has_value());
        // The main window takes no clicks while the dialog is open, and a
        // click on it leaves the keys with the dialog.
        // The click may move the focus to the main window for a moment: wait
        // until the dialog has held it for a while.
        run.ClickCell(3, 12);
        auto since = std::chrono::steady_clock::now();
        EXPECT_TRUE(WaitUntil(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                if (run.server().FocusedWindow() != *window)
                    since = now;
                return now - since >= 300ms;
            },
            3s))
            << "the click on the main window took the keys from the dialog";
        run.server().Key(dialog.closeKey);
        ASSERT_TRUE(run.WaitForWindowGone(dialog.title));
        EXPECT_TRUE(NoOutline(run.Board(), FullRows)) << "a click reached the board";
        EXPECT_TRUE(run.Running());
    }

    // Esc in the main window ends the program and saves the game as it was.
    run.KeyOnMain("Escape");
    ExpectCleanExit(run);
    EXPECT_EQ(run.SavedGame(), written);
}

} // namespace
} // namespace fizzlebead::e2e
