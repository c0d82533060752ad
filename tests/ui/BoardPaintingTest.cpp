// The board's pixels as the paint handler draws them from a state.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "BoardView.h"
#include "GameState.h"
#include "Pictures.h"
#include "ViewChoices.h"

using namespace fizzlebead;

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
// A colour that is neither Black nor White, so a pixel still holding it was left untouched by the
// painter.
const QRgb Backdrop = qRgb(1, 2, 3);

QImage Paint(const GameState& state) {
    // RGB32 has no alpha of its own, so pixel() returns opaque values that compare directly with
    // the qRgb constants.
    QImage image(ClientWidth, ClientHeight, QImage::Format_RGB32);
    image.fill(Backdrop);
    QPainter painter(&image);
    DrawBoard(painter, state);
    return image;
}

GameState EmptyBoard(int32_t style) {
    GameState state;
    state.game.style = style;
    // The rows in play must agree with the style; setting the style alone would leave the board
    // with the wrong height.
    state.position.rowsInPlay = RowsForStyle(style);
    return state;
}

// Marks the cells given as (column, row) and shows them as the highlighted block.
void Highlight(GameState& state, std::initializer_list<Cell> cells, int bubbleLeft = 5,
               int bubbleTop = 2) {
    // The marked cells are also made red, overwriting what stood there, so a test that fills the
    // board has to do so first.
    for (Cell cell : cells) {
        state.position.board[cell.column][cell.row] = RedBall;
        state.highlight.marked[cell.column][cell.row] = 1;
    }
    state.highlight.shown = 1;
    // The count starts as the number of marked cells. Tests that want a larger number in the
    // bubble set it again after this call.
    state.highlight.count = static_cast<int32_t>(cells.size());
    // The first cell given stands for the clicked one, so the list must not be empty.
    state.highlight.clickColumn = cells.begin()->column;
    state.highlight.clickRow = cells.begin()->row;
    state.highlight.bubbleLeft = bubbleLeft;
    state.highlight.bubbleTop = bubbleTop;
}

// Accepts near-black as well as pure black: a channel of 63 passes, 64 does not. It is used for
// the bubble's outline and digits, where an exact match would ask too much.
bool Blackish(QRgb pixel) {
    return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

} // namespace

TEST(BoardPainting, FrameIsBlackAroundAWhiteBoard) {
    const QImage image = Paint(EmptyBoard(Standard));
    for (int x = 3; x <= 244; ++x) {
        EXPECT_EQ(image.pixel(x, 0), Black) << x;
        EXPECT_EQ(image.pixel(x, 247), Black) << x;
    }
    for (int y = 0; y <= 247; ++y) {
        EXPECT_EQ(image.pixel(3, y), Black) << y;
        EXPECT_EQ(image.pixel(244, y), Black) << y;
    }
    // ASSERT stops at the first wrong pixel; the area has 240 by 246 pixels, and a wrong fill
    // would otherwise report each of them.
    for (int y = 1; y <= 246; ++y)
        for (int x = 4; x <= 243; ++x)
            ASSERT_EQ(image.pixel(x, y), White) << x << "," << y;
    // One pixel beyond the left, right and bottom lines nothing is painted. There is no such check
    // above, because the top line is row 0 of the image.
    EXPECT_EQ(image.pixel(2, 10), Backdrop);
    EXPECT_EQ(image.pixel(245, 10), Backdrop);
    EXPECT_EQ(image.pixel(10, 248), Backdrop);
}

TEST(BoardPainting, CellPicturesSitAtTheirOrigins) {
    GameState state = EmptyBoard(Standard);
    // Opposite corners of the board are used, so an error in the cell pitch would add up and show
    // at the far one.
    state.position.board[1][1] = BlueBall;
    state.position.board[11][12] = YellowBall;
    const QImage image = Paint(state);
    struct Case {
        int column, row;
    };
    for (Case c : {Case{1, 1}, Case{11, 12}}) {
        const int x0 = CellLeft(c.column), y0 = CellTop(c.row);
        // The picture's white border lies on the cell's outermost pixels, the
        // ball inside them.
        EXPECT_EQ(image.pixel(x0, y0), White);
        EXPECT_EQ(image.pixel(x0 + 19, y0 + 19), White);
        EXPECT_NE(image.pixel(x0 + 9, y0 + 9), White);
    }
    // The loop above takes its positions from CellLeft and CellTop and would move along with an
    // error in them. These fixed values pin them: with 20 pixels to a cell, column 11 starts at 14
    // + 10 * 20 = 214 and ends at 233.
    EXPECT_EQ(CellLeft(1), 14);
    EXPECT_EQ(CellTop(1), 4);
    EXPECT_EQ(CellLeft(11) + 19, 233);
    EXPECT_EQ(CellTop(12) + 19, 243);
}

TEST(BoardPainting, FeedingStylesFrameThePreviewBarBelowElevenRows) {
    GameState state = EmptyBoard(Continuous);
    for (int column = 1; column <= Columns; ++column)
        state.position.board[column][12] = RedBall; // row 12 is never drawn in these styles
    const QImage image = Paint(state);
    for (int x = 3; x <= 244; ++x)
        EXPECT_EQ(image.pixel(x, 228), Black) << x;
    // Row 11 ends at 4 + 10 * 20 + 19 = 223, so a drawn row 12 would begin at 224. The red balls
    // put there would colour this strip.
    for (int y = 224; y <= 227; ++y)
        for (int x = 4; x <= 243; ++x)
            ASSERT_EQ(image.pixel(x, y), White) << x << "," << y;
    for (int y = 229; y <= 246; ++y)
        for (int x = 4; x <= 243; ++x)
            ASSERT_EQ(image.pixel(x, y), White) << "empty preview " << x << "," << y;
}

TEST(BoardPainting, PreviewPicturesAreCentredByTheirCount) {
    struct Case {
        int count, firstX, lastX;
    };
    // Each picture is 14 pixels wide: one covers 117 to 130, eleven cover 47 to 200. Both spans
    // have their middle at 123.5, as does the frame from 3 to 244.
    for (Case c : {Case{1, 117, 130}, Case{11, 47, 200}}) {
        GameState state = EmptyBoard(MegaShift);
        // The preview fills from its end: one ball lies in cell QueueCells, and more balls take
        // the cells before it. Filling from cell 1 would leave the counted cells empty.
        for (int cell = QueueCells + 1 - c.count; cell <= QueueCells; ++cell)
            state.position.preview[cell] = GreenBall;
        state.position.previewCount = c.count;
        const QImage image = Paint(state);
        SCOPED_TRACE(c.count);
        EXPECT_EQ(PreviewLeft(c.count), c.firstX);
        // Every small picture has a ball in its middle and a white border.
        for (int i = 0; i < c.count; ++i) {
            const int left = c.firstX + 14 * i;
            EXPECT_NE(image.pixel(left + 6, 231 + 6), White) << i;
            EXPECT_EQ(image.pixel(left, 231), White) << i;
        }
        EXPECT_EQ(image.pixel(c.firstX - 1, 237), White);
        EXPECT_EQ(image.pixel(c.lastX + 1, 237), White);
    }
}

TEST(BoardPainting, TwoBallsGetOneClosedOutlineWithoutALineBetween) {
    GameState state = EmptyBoard(Standard);
    Highlight(state, {{2, 3}, {3, 3}});
    const QImage image = Paint(state);
    // With 20 pixels to a cell this is the rectangle from (34, 44) to (73, 63), around both cells
    // together.
    const int left = CellLeft(2), top = CellTop(3), right = CellLeft(3) + 19, bottom = top + 19;
    for (int x = left; x <= right; ++x) {
        EXPECT_EQ(image.pixel(x, top), Black) << x;
        EXPECT_EQ(image.pixel(x, bottom), Black) << x;
    }
    for (int y = top; y <= bottom; ++y) {
        EXPECT_EQ(image.pixel(left, y), Black) << y;
        EXPECT_EQ(image.pixel(right, y), Black) << y;
    }
    // These are the two pixels where the cells meet, x 53 and 54, taken two rows down to be clear
    // of the top line. Both must stay white because the neighbours belong to one block.
    EXPECT_EQ(image.pixel(CellLeft(2) + 19, top + 2), White);
    EXPECT_EQ(image.pixel(CellLeft(3), top + 2), White);
    // The outline lies on the cells' own outermost pixels; the pixel beside it, outside the block,
    // keeps the board's white.
    EXPECT_EQ(image.pixel(left - 1, top), White);
}

TEST(BoardPainting, AnLShapedOutlineClosesItsInsideCorner) {
    // (5,5) above (5,6), and (6,6) to the right of (5,6): the inside corner
    // lies at the top-left of (6,6).
    GameState state = EmptyBoard(Standard);
    Highlight(state, {{5, 5}, {5, 6}, {6, 6}});
    const QImage image = Paint(state);
    // This pixel, (113, 104), is the top-right one of (5,6). That cell has block neighbours above
    // and to its right, so it has no line on either side, and the corner would stay open unless it
    // were drawn for its own sake.
    const int cornerX = CellLeft(5) + 19, cornerY = CellTop(6);
    EXPECT_EQ(image.pixel(cornerX, cornerY), Black);
    // The right side of (5,5) runs down to the corner, the top of (6,6) along from it.
    for (int y = CellTop(5); y <= cornerY; ++y)
        EXPECT_EQ(image.pixel(cornerX, y), Black) << y;
    for (int x = cornerX; x <= CellLeft(6) + 19; ++x)
        EXPECT_EQ(image.pixel(x, cornerY), Black) << x;
    // No line inside the block.
    EXPECT_EQ(image.pixel(CellLeft(5) + 5, CellTop(5) + 19), White);
    EXPECT_EQ(image.pixel(CellLeft(5) + 19, CellTop(6) + 5), White);
}

TEST(BoardPainting, BubbleIsATintedCircleWithTheNumberAtItsOffset) {
    struct Case {
        int balls, points, dx;
    };
    // A block of n balls scores n * (n - 1). The cases cover one to five digits, and 32 and 33
    // balls lie on either side of the step from three digits (992) to four (1056).
    for (Case c : {Case{2, 2, 10}, Case{10, 90, 7}, Case{32, 992, 5}, Case{33, 1056, 3},
                   Case{101, 10100, 3}}) {
        SCOPED_TRACE(c.balls);
        EXPECT_EQ(BubbleTextOffset(c.points), c.dx);
        GameState state = EmptyBoard(Standard);
        // The bubble covers 49 to 73 across and 39 to 63 down, ending just before cell (4,4) at
        // (74, 64). All that surrounds it is empty white board.
        Highlight(state, {{4, 4}, {5, 4}}, 29 + 20, 19 + 20);
        // The bubble takes its number from the count, so two marked cells are enough for any
        // score.
        state.highlight.count = c.balls;
        const QImage image = Paint(state);
        const int left = state.highlight.bubbleLeft, top = state.highlight.bubbleTop;
        EXPECT_TRUE(Blackish(image.pixel(left + 12, top))) << "outline at the top";
        EXPECT_TRUE(Blackish(image.pixel(left, top + 12))) << "outline at the left";
        EXPECT_EQ(image.pixel(left + 12, top + 3), BubbleTint(RedBall).rgb());
        EXPECT_EQ(image.pixel(left + 1, top + 1), White) << "outside the circle";
        // The number starts at its offset: nothing dark between the circle's
        // edge and the offset, dark pixels just after it.
        auto darkInColumns = [&](int from, int to) {
            for (int x = from; x <= to; ++x)
                for (int y = top + 8; y <= top + 16; ++y)
                    if (Blackish(image.pixel(x, y)))
                        return true;
            return false;
        };
        // At an offset of 3 the range would run from left + 3 to left + 2 and hold nothing. At 10
        // it covers columns 3 to 9.
        if (c.dx > 3) {
            EXPECT_FALSE(darkInColumns(left + 3, left + c.dx - 1));
        }
        // The first digit must show ink within four columns of its offset.
        EXPECT_TRUE(darkInColumns(left + c.dx, left + c.dx + 3));
    }
}

TEST(BoardPainting, BubbleDigitsNeverTouchForAnyScore) {
    // Every value a block can score, from a pair to a full board of one colour.
    for (int balls = 2; balls <= Columns * FullRows; ++balls) {
        const int points = balls * (balls - 1);
        SCOPED_TRACE(points);
        GameState state = EmptyBoard(Standard);
        Highlight(state, {{4, 4}, {5, 4}}, 29 + 20, 19 + 20);
        state.highlight.count = balls;
        const QImage image = Paint(state);
        const QRgb tint = BubbleTint(RedBall).rgb();
        const int left = state.highlight.bubbleLeft, top = state.highlight.bubbleTop;
        // The match is exact, so a pixel only slightly shaded counts as ink. That makes the gaps
        // between digits a strict test.
        auto tinted = [&](int x, int fromY, int toY) {
            for (int y = fromY; y <= toY; ++y)
                if (image.pixel(left + x, top + y) != tint)
                    return false;
            return true;
        };
        // The number keeps to the rows where the circle is widest (x 1 to 23
        // inside the outline): above and below them the circle is plain tint.
        for (int x = 5; x <= 19; ++x) {
            EXPECT_TRUE(tinted(x, 3, 8)) << "above the number at x " << x;
            EXPECT_TRUE(tinted(x, 16, 21)) << "below the number at x " << x;
        }
        // Across those rows, columns of pure tint cut the number into one run
        // of ink per digit.
        int runs = 0;
        bool inRun = false;
        for (int x = 1; x <= 23; ++x) {
            const bool ink = !tinted(x, 9, 15);
            // A run is counted at the column where ink begins after a clear one: clear, ink, ink,
            // clear, ink makes two.
            runs += ink && !inRun;
            inRun = ink;
        }
        // Two digits that touch would give a run too few, and a digit split by a clear column a
        // run too many.
        EXPECT_EQ(runs, QString::number(points).size());
        // A clear column of tint on each side between the outline and the
        // number, five digits included.
        EXPECT_TRUE(tinted(1, 9, 15) && tinted(2, 9, 15)) << "the number touches the left edge";
        EXPECT_TRUE(tinted(22, 9, 15) && tinted(23, 9, 15)) << "the number touches the right edge";
    }
}

TEST(BoardPainting, AtAZoomEveryPixelOfTheNormalBoardBecomesASquare) {
    GameState state = EmptyBoard(Continuous);
    // The sum runs through the values 1 to 5, so the board shows five kinds of ball. A step right
    // adds 3 and a step down adds 1, both modulo 5, so neighbours differ.
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            state.position.board[column][row] = 1 + (column * 3 + row) % 5;
    Highlight(state, {{4, 4}, {5, 4}, {5, 5}}, 49, 39);
    state.highlight.count = 101; // five digits in the bubble
    state.position.previewCount = 3;
    // Three balls take the last three cells, from 9 on, matching the count of 3.
    for (int cell = 9; cell <= QueueCells; ++cell)
        state.position.preview[cell] = GreenBall;
    BoardView view(state);
    auto render = [&](int factor) {
        QImage image(view.size() * factor, QImage::Format_RGB32);
        // With the ratio set, the view still paints in its normal coordinates, and the larger
        // image gives each of them factor by factor pixels.
        image.setDevicePixelRatio(factor);
        image.fill(Backdrop);
        view.render(&image);
        return image;
    };
    const QImage normal = render(1);
    for (int factor = 2; factor <= 4; ++factor) {
        const QImage zoomed = render(factor);
        int broken = 0;
        // Integer division leads each pixel back to its source: at factor 3, x 6, 7 and 8 all
        // belong to x 2. Differences are summed, so a bad zoom gives one failure instead of
        // thousands.
        for (int y = 0; y < zoomed.height(); ++y)
            for (int x = 0; x < zoomed.width(); ++x)
                broken += zoomed.pixel(x, y) != normal.pixel(x / factor, y / factor);
        EXPECT_EQ(broken, 0) << "pixels off their square at factor " << factor;
    }
}

// Warnings printed while it lives.
struct CountedWarnings {
    // Static because Qt takes the handler as a plain function pointer: the lambda can't capture an
    // object and has to reach the count without one.
    static inline int count = 0;
    QtMessageHandler previous;
    CountedWarnings() {
        // The count outlives the object, so a new one must start it at zero.
        count = 0;
        // Everything but debug output is counted, informational messages included.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&,
                                             const QString&) { count += type != QtDebugMsg; });
    }
    // Puts the earlier handler back, so messages in later tests go where they went before.
    ~CountedWarnings() { qInstallMessageHandler(previous); }
};

// The shapes have no picture without a ball: an empty cell shows the plain
// one, looked up once, and nothing is said about it however often it is
// drawn.
TEST(BoardPainting, EmptyCellsWithShapesLookLikeThePlainOnesWithoutAWord) {
    // In place before the first Paint, so a message from the very first lookup is counted as well.
    const CountedWarnings warnings;
    GameState plain = EmptyBoard(Standard);
    plain.position.board[1][FullRows] = BlueBall;
    // A copy, so the two states differ only in the shapes setting.
    GameState shapes = plain;
    SetShapesOnBalls(shapes, true);
    const QImage withoutShapes = Paint(plain);
    for (int repaint = 0; repaint < 20; ++repaint) {
        const QImage withShapes = Paint(shapes);
        // Cell (2,1) is empty in both states. The ball at column 1 may look different with shapes
        // and is left out of the comparison.
        ASSERT_EQ(withShapes.copy(CellLeft(2), CellTop(1), CellSize, CellSize),
                  withoutShapes.copy(CellLeft(2), CellTop(1), CellSize, CellSize));
    }
    // Asked twice, so a repeated lookup of the missing picture is seen to stay null and silent
    // too.
    EXPECT_TRUE(Picture("Nothing", PictureSet::Shapes).isNull());
    EXPECT_TRUE(Picture("Nothing", PictureSet::Shapes).isNull());
    EXPECT_EQ(warnings.count, 0);
}

TEST(BoardGeometry, CellAtPointTruncatesTowardZero) {
    struct Case {
        int x, y, column, row;
    };
    // The in-board values fit (x + 7) / 20 and (y + 17) / 20 with C++ division. For x -26 that is
    // -19 / 20 = 0, where rounding down would give -1, so column 0 reaches from -26 to 12. Column
    // 1 already begins at x 13, one pixel before its picture. The last pair does not grow with the
    // coordinates: 50000 and -49999 are what a million and minus a million would give.
    const Case cases[] = {
        {33, 23, 2, 2},
        {13, 3, 1, 1},
        {12, 100, 0, 5},
        {14, 4, 1, 1},
        {32, 22, 1, 1},
        {232, 242, 11, 12},
        {233, 243, 12, 13},
        {-26, -36, 0, 0},
        {-27, -37, -1, -1},
        {247, 273, 12, 14},
        {1000000000, -1000000000, 50000, -49999},
    };
    for (const Case& c : cases) {
        const Cell cell = CellAtPoint(c.x, c.y);
        EXPECT_EQ(cell.column, c.column) << c.x;
        EXPECT_EQ(cell.row, c.row) << c.y;
    }
}
