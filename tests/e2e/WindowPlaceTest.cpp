// Where the windows go, under a window manager as players have one (openbox)
// and on the bare X server: the main window keeps its outer corner, title bar
// included, over restarts and zooms; the first start shows the title bar; a
// dialog stays above the window it holds; a saved zoom too large for the
// screen gives way to one that fits.
#include "PlayTestSupport.h"
#include "ViewChoices.h"

namespace fizzlebead::e2e {
namespace {

struct ManagedDisplay {
    std::unique_ptr<XServer> server = XServer::Start(1024, 768);
    bool managed = server->StartWindowManager();
};

ManagedDisplay ManagedOn(std::unique_ptr<XServer> server) {
    ManagedDisplay display{std::move(server), false};
    display.managed = display.server->StartWindowManager();
    return display;
}

ManagedDisplay& Managed() {
    static ManagedDisplay display;
    return display;
}

#define SKIP_WITHOUT_WINDOW_MANAGER()                                                              \
    if (!Managed().managed)                                                                        \
    GTEST_SKIP() << "openbox did not start (scripts/setup.sh installs it)"

const SavedGame Game{.style = Standard, .rows = {".....G.....", ".C...G.Y...", "BCRY.GBYR.B"}};

Point SavedPlace(const SavedGameBytes& bytes) {
    const WindowPlace place = DecodePlace(bytes);
    return Point{place.Left, place.Top};
}

// The main window as shown now: it is made anew at every zoom.
std::optional<::Window> MainWindow(XServer& server) {
    return server.ShownWindow("Fizzlebead");
}

// Waits until the main window's outer corner is at `corner`; says where it
// was when it never came there.
::testing::AssertionResult OuterCornerComesTo(XServer& server, Point corner) {
    Rect outer;
    const bool there = WaitUntil([&] {
        const auto window = MainWindow(server);
        if (!window)
            return false;
        outer = server.OuterGeometry(*window);
        return outer.left == corner.x && outer.top == corner.y;
    });
    if (there)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the outer corner is at " << outer.left << ","
                                         << outer.top << ", not " << corner.x << "," << corner.y;
}

TEST(WindowPlace, UnderAWindowManagerRestartsKeepTheOuterCornerWithTheTitleBar) {
    SKIP_WITHOUT_WINDOW_MANAGER();
    XServer& server = *Managed().server;
    SavedGameBytes bytes = Encode(WithPlace(Game, 150, 196));
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        GameRun run(server, bytes);
        KeepOnFailure keep{run};
        EXPECT_TRUE(OuterCornerComesTo(server, {150, 196}));
        EXPECT_GT(server.FrameExtents(run.mainWindow()).top, 0) << "no title bar";
        run.KeyOnMain("Escape");
        ExpectCleanExit(run);
        bytes = run.SavedGame();
        EXPECT_EQ(SavedPlace(bytes).x, 150);
        EXPECT_EQ(SavedPlace(bytes).y, 196);
    }
}

TEST(WindowPlace, UnderAWindowManagerTheFirstStartShowsTheWholeWindow) {
    SKIP_WITHOUT_WINDOW_MANAGER();
    XServer& server = *Managed().server;
    const auto noSavedGame = [](const std::string&) {};
    GameRun run(server, noSavedGame, 1);
    KeepOnFailure keep{run};
    EXPECT_TRUE(OuterCornerComesTo(server, {0, 0}));
    EXPECT_GT(server.FrameExtents(run.mainWindow()).top, 0) << "no title bar";
    run.KeyOnMain("Escape");
    ExpectCleanExit(run);
}

TEST(WindowPlace, UnderAWindowManagerZoomingInAndOutKeepsTheOuterCorner) {
    SKIP_WITHOUT_WINDOW_MANAGER();
    XServer& server = *Managed().server;
    GameRun run(server, Encode(WithPlace(Game, 150, 197)));
    KeepOnFailure keep{run};
    ASSERT_TRUE(OuterCornerComesTo(server, {150, 197}));
    const int normalWidth = server.Geometry(run.mainWindow()).width;
    auto waitForWidth = [&](int width) {
        return WaitUntil([&] {
            const auto window = MainWindow(server);
            return window && server.Geometry(*window).width == width;
        });
    };
    for (int cycle = 1; cycle <= 5; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        run.KeyOn(*MainWindow(server), "ctrl+equal");
        ASSERT_TRUE(waitForWidth(2 * normalWidth)) << "Ctrl+= did not zoom in";
        // Twice the size does not fit below 197: the window moves up, whole
        // on the screen, title bar included.
        Rect outer;
        EXPECT_TRUE(WaitUntil([&] {
            const auto window = MainWindow(server);
            outer = window ? server.OuterGeometry(*window) : Rect{};
            return window && outer.top >= 0 && outer.top < 197 && outer.top + outer.height <= 768;
        })) << "outer "
            << outer.left << "," << outer.top << " " << outer.width << "x" << outer.height;
        run.KeyOn(*MainWindow(server), "ctrl+minus");
        ASSERT_TRUE(waitForWidth(normalWidth)) << "Ctrl+- did not zoom out";
        EXPECT_TRUE(OuterCornerComesTo(server, {150, 197}));
    }
    run.KeyOn(*MainWindow(server), "Escape");
    ExpectCleanExit(run);
    EXPECT_EQ(SavedPlace(run.SavedGame()).x, 150);
    EXPECT_EQ(SavedPlace(run.SavedGame()).y, 197);
}

TEST(WindowPlace, UnderAWindowManagerTheZoomCountsTheTitleBar) {
    // Three times the window's own height fits 880 pixels; with the title bar
    // it does not.
    static ManagedDisplay tall = ManagedOn(XServer::Start(1280, 880));
    if (!tall.managed)
        GTEST_SKIP() << "openbox did not start";
    XServer& server = *tall.server;
    GameRun run(server, Encode(WithPlace(Game, 100, 0)));
    KeepOnFailure keep{run};
    const int normalWidth = server.Geometry(run.mainWindow()).width;
    ASSERT_LE(3 * server.Geometry(run.mainWindow()).height, 880);
    for (int press = 0; press < 3; ++press) {
        run.KeyOn(*MainWindow(server), "ctrl+equal");
        WaitUntil([] { return false; }, 1s);
    }
    const auto window = MainWindow(server);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(server.Geometry(*window).width, 2 * normalWidth) << "not two times the size";
    const Rect outer = server.OuterGeometry(*window);
    EXPECT_GE(outer.top, 0) << "the title bar is off the screen";
    EXPECT_LE(outer.top + outer.height, 880);
    run.KeyOn(*window, "Escape");
    ExpectCleanExit(run);
}

TEST(WindowPlace, UnderAWindowManagerAClickOnTheMainWindowLeavesTheDialogOnTop) {
    SKIP_WITHOUT_WINDOW_MANAGER();
    XServer& server = *Managed().server;
    GameRun run(server, Encode(WithPlace(Game, 300, 200)));
    KeepOnFailure keep{run};
    run.KeyOnMain("ctrl+o");
    const std::optional<::Window> options = run.WaitForWindow("Options");
    ASSERT_TRUE(options.has_value());
    // A point of the main window's title bar beside the dialog.
    const Rect main = server.OuterGeometry(run.mainWindow());
    const Rect dialog = server.OuterGeometry(*options);
    ASSERT_LT(main.left, dialog.left) << "the dialog covers the main window's left edge";
    server.Click(main.left + 4, main.top + 4);
    auto stackedAbove = [&] {
        const std::vector<::Window> order = server.StackingOrder();
        const auto mainAt = std::find(order.begin(), order.end(), run.mainWindow());
        const auto dialogAt = std::find(order.begin(), order.end(), *options);
        return mainAt != order.end() && dialogAt != order.end() && dialogAt > mainAt;
    };
    // The window manager has had the click once a click on the board does
    // nothing either: give it a moment, then look at the order.
    WaitUntil([] { return false; }, 300ms);
    EXPECT_TRUE(stackedAbove()) << "the main window came over the dialog";
    // The dialog still takes the keys: Esc closes it.
    run.KeyOn(*options, "Escape");
    EXPECT_TRUE(run.WaitForWindowGone("Options"));
    run.KeyOnMain("Escape");
    ExpectCleanExit(run);
}

// Opening a help window in each of three sessions under a window manager
// leaves the saved place exactly where it was: the window does not creep.
TEST(WindowPlace, UnderAWindowManagerTheHelpWindowsLeaveThePlaceAsItWas) {
    SKIP_WITHOUT_WINDOW_MANAGER();
    XServer& server = *Managed().server;
    const struct {
        const char* key;
        const char* title;
    } windows[] = {{"a", "Fizzlebead - About"},
                   {"m", "Fizzlebead - Manual"},
                   {"v", "Fizzlebead - Version History"}};
    for (const auto& help : windows) {
        SavedGameBytes bytes = Encode(WithPlace(Game, 180, 170));
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(std::string(help.title) + ", start " + std::to_string(start));
            GameRun run(server, bytes);
            KeepOnFailure keep{run};
            ASSERT_TRUE(OuterCornerComesTo(server, {180, 170}));
            run.KeyOnMain("alt+h");
            run.server().Key(help.key);
            const std::optional<::Window> shown = run.WaitForWindow(help.title);
            ASSERT_TRUE(shown.has_value());
            WaitUntil([] { return false; }, 300ms);
            run.KeyOn(*shown, "Escape");
            EXPECT_TRUE(OuterCornerComesTo(server, {180, 170}));
            const auto main = MainWindow(server);
            ASSERT_TRUE(main.has_value());
            run.KeyOn(*main, "Escape");
            ExpectCleanExit(run);
            bytes = run.SavedGame();
            EXPECT_EQ(SavedPlace(bytes).x, 180);
            EXPECT_EQ(SavedPlace(bytes).y, 170);
        }
    }
}

TEST(WindowPlace, OnTheBareServerAHelpWindowHandsBackTheExactPlace) {
    XServer& server = SharedServer();
    GameRun run(server, Encode(WithPlace(Game, 200, 300)));
    KeepOnFailure keep{run};
    ASSERT_TRUE(OuterCornerComesTo(server, {200, 300}));
    run.KeyOnMain("alt+h");
    run.server().Key("m");
    const std::optional<::Window> manual = run.WaitForWindow("Fizzlebead - Manual");
    ASSERT_TRUE(manual.has_value());
    EXPECT_EQ(server.OuterGeometry(*manual).left, 200);
    EXPECT_EQ(server.OuterGeometry(*manual).top, 300);
    run.KeyOn(*manual, "Escape");
    EXPECT_TRUE(OuterCornerComesTo(server, {200, 300}));
    run.KeyOn(*MainWindow(server), "Escape");
    ExpectCleanExit(run);
    EXPECT_EQ(SavedPlace(run.SavedGame()).x, 200);
    EXPECT_EQ(SavedPlace(run.SavedGame()).y, 300);
}

TEST(WindowPlace, ASavedZoomTooLargeForTheScreenGivesWayButStaysChosen) {
    static std::unique_ptr<XServer> small = XServer::Start(640, 480);
    SavedGame game = Game;
    game.zoom = LargestZoom;
    GameRun run(*small, Encode(game));
    KeepOnFailure keep{run};
    const Rect shown = small->OuterGeometry(run.mainWindow());
    EXPECT_LE(shown.left + shown.width, 640);
    EXPECT_LE(shown.top + shown.height, 480);
    EXPECT_EQ(shown.width, 248) << "twice the size is taller than the screen";
    run.KeyOnMain("Escape");
    ExpectCleanExit(run);
    EXPECT_EQ(ZoomFactor(Decode(run.SavedGame())), LargestZoom);
}

} // namespace
} // namespace fizzlebead::e2e
