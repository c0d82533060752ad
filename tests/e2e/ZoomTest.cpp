// The zoom played with the real keyboard and mouse: Ctrl+= and Ctrl++ blow the
// game up to three times its size, clicks there land on the cells under them,
// four times would not fit the screen, and the saved game keeps the factor.
#include <sys/wait.h>

#include "BoardGeometry.h"
#include "PlayTestSupport.h"

namespace fizzlebead::e2e {
namespace {

constexpr int Factor = 3;

// A screen that holds the game at three times its size but not at four.
XServer& LargeServer() {
    static std::unique_ptr<XServer> server = XServer::Start(1280, 1024);
    return *server;
}

// The picture with every square of factor x factor pixels read as one pixel.
Image Shrunk(const Image& picture, int factor) {
    Image small(picture.width() / factor, picture.height() / factor);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.set(x, y, picture.at(x * factor, y * factor));
    return small;
}

// Pixels of the area that differ from the top-left one of their square.
int BrokenSquares(const Image& picture, Point origin, int width, int height, int factor) {
    int broken = 0;
    for (int y = 0; y < height * factor; ++y)
        for (int x = 0; x < width * factor; ++x) {
            const int px = origin.x * factor + x, py = origin.y * factor + y;
            broken += picture.at(px, py) != picture.at(px - px % factor, py - py % factor);
        }
    return broken;
}

class ZoomedRun {
public:
    explicit ZoomedRun(GameRun& run, int factor = Factor) : run_(run), factor_(factor) {}

    // The main window as shown now (made anew by every change of the zoom).
    std::optional<::Window> window() { return run_.server().ShownWindow("Fizzlebead"); }

    bool waitForWidth(int width, std::chrono::milliseconds timeout = 10s) {
        return WaitUntil(
            [&] {
                const auto shown = window();
                return shown && run_.server().Geometry(*shown).width == width;
            },
            timeout);
    }

    // The board area read at the game's own pixels, and where it lies.
    std::optional<Image> board() {
        const auto shown = window();
        if (!shown)
            return std::nullopt;
        place_ = run_.server().Geometry(*shown);
        picture_ = run_.server().Grab(place_);
        const std::optional<Point> found = FindBoardOrigin(Shrunk(picture_, factor_));
        if (!found)
            return std::nullopt;
        origin_ = *found;
        return Shrunk(picture_, factor_).Cropped(origin_.x, origin_.y, ClientWidth, ClientHeight);
    }

    void clickCell(int column, int row) {
        const Point cell = CellOrigin(column, row);
        clickAt(Point{cell.x + 10, cell.y + 10}, 1);
    }

    // A click on the screen pixel `sub` across and down in the square that
    // the board's pixel `point` is made of.
    void clickAt(Point point, int sub) {
        board();
        run_.server().Click(place_.left + (origin_.x + point.x) * factor_ + sub,
                            place_.top + (origin_.y + point.y) * factor_ + sub);
    }

    int brokenSquares() { return BrokenSquares(picture_, origin_, 242, 248, factor_); }

private:
    GameRun& run_;
    int factor_;
    Rect place_;
    Image picture_;
    Point origin_;
};

TEST(Zoom, ClicksAtThreeTimesLandOnTheirCellsAndTheFactorIsKept) {
    const SavedGame saved{.style = Standard, .rows = {".....G.....", ".C...G.Y...", "BCRY.GBYR.B"}};
    GameRun run(LargeServer(), Encode(saved));
    KeepOnFailure keep{run};
    ZoomedRun zoomed(run);
    const int normalWidth = run.server().Geometry(run.mainWindow()).width;

    run.KeyOnMain("ctrl+equal");
    ASSERT_TRUE(zoomed.waitForWidth(2 * normalWidth)) << "Ctrl+= did not zoom in";
    run.KeyOn(*zoomed.window(), "ctrl+shift+equal");
    ASSERT_TRUE(zoomed.waitForWidth(Factor * normalWidth)) << "Ctrl++ did not zoom in";

    std::optional<Image> board;
    ASSERT_TRUE(WaitUntil([&] { return (board = zoomed.board()).has_value(); }));
    EXPECT_EQ(ShownRows(*board, FullRows), PaddedRows(Standard, saved.rows));
    EXPECT_EQ(zoomed.brokenSquares(), 0) << "the board is not drawn in whole squares";

    // Every screen pixel of a square selects the cell its board pixel does:
    // the last ones of the magenta pair's area (x 52) are still its own, not
    // the single red ball's beside it.
    const Block magenta{{{2, 11}, {2, 12}}, 'C'};
    zoomed.clickAt(Point{52, CellOrigin(2, 12).y + 10}, Factor - 1);
    std::vector<std::string> pairFaults;
    EXPECT_TRUE(WaitUntil([&] {
        board = zoomed.board();
        pairFaults = board ? HighlightFaults(*board, magenta.cells, magenta.letter)
                           : std::vector<std::string>{"no board"};
        return pairFaults.empty();
    })) << Lines(pairFaults);
    // A click on an empty cell takes the highlight away.
    zoomed.clickCell(1, 1);
    EXPECT_TRUE(WaitUntil([&] {
        board = zoomed.board();
        return board && NoOutline(*board, FullRows);
    }));

    // The green column: a click highlights it, a second bursts it.
    const Block green{{{6, 10}, {6, 11}, {6, 12}}, 'G'};
    zoomed.clickCell(6, 11);
    std::vector<std::string> faults;
    EXPECT_TRUE(WaitUntil([&] {
        board = zoomed.board();
        faults = board ? HighlightFaults(*board, green.cells, green.letter)
                       : std::vector<std::string>{"no board"};
        return faults.empty();
    })) << Lines(faults);
    zoomed.clickCell(6, 12);
    const std::vector<std::string> after = PaddedRows(Standard, {"....C...Y..", "...BCRYBYRB"});
    EXPECT_TRUE(WaitUntil([&] {
        board = zoomed.board();
        return board && ShownRows(*board, FullRows) == after;
    }));

    // Four times the window would not fit on a screen 1024 pixels high.
    run.KeyOn(*zoomed.window(), "ctrl+shift+equal");
    EXPECT_FALSE(zoomed.waitForWidth((Factor + 1) * normalWidth, 2s));

    run.KeyOn(*zoomed.window(), "Escape");
    ExpectCleanExit(run);
    EXPECT_EQ(run.SavedGame()[171] & 0xE0, 0x80) << "factor 3 is bit 7 alone";
}

// At twice the size too, the last screen pixels of a ball are its own: the
// half board pixel between the window and the board is no reason to move on
// to the ball beside it.
TEST(Zoom, AClickOnTheLastPixelsOfABallAtTwiceSelectsIt) {
    const SavedGame saved{.style = Standard, .rows = {".C.........", ".CR........"}};
    GameRun run(LargeServer(), Encode(saved));
    KeepOnFailure keep{run};
    ZoomedRun zoomed(run, 2);
    const int normalWidth = run.server().Geometry(run.mainWindow()).width;
    run.KeyOnMain("ctrl+equal");
    ASSERT_TRUE(zoomed.waitForWidth(2 * normalWidth)) << "Ctrl+= did not zoom in";
    std::optional<Image> board;
    ASSERT_TRUE(WaitUntil([&] { return (board = zoomed.board()).has_value(); }));
    const Block magenta{{{2, 11}, {2, 12}}, 'C'};
    // x 52 is the last board pixel whose release selects column 2.
    zoomed.clickAt(Point{52, CellOrigin(2, 12).y + 10}, 1);
    std::vector<std::string> faults;
    EXPECT_TRUE(WaitUntil([&] {
        board = zoomed.board();
        faults = board ? HighlightFaults(*board, magenta.cells, magenta.letter)
                       : std::vector<std::string>{"no board"};
        return faults.empty();
    })) << Lines(faults);
    run.KeyOnMain("ctrl+0");
}

} // namespace
} // namespace fizzlebead::e2e
