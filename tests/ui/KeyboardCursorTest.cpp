// Playing with the keyboard: the cursor on the board, Space and Enter acting
// as a release over its cell, and the accessible focus that follows it, all
// through the real main window.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "BoardText.h"
#include "CursorFrame.h"
#include "GameOverDialog.h"
#include "GameWindows.h"
#include "OptionsDialog.h"
#include "Pictures.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// A 2 x 2 red block at the bottom left, a green pair at the bottom right.
const Rows TwoBlocks = {
    "RRBYCBYCBYG",
    "RRYCBYCBYCG",
};

class KeyboardCursor : public ::testing::Test {
protected:
    MainWindow& startWith(int32_t style, const Rows& rows) {
        MainWindow& main = game.startWith(style, rows);
        EXPECT_EQ(QApplication::focusWidget(), main.board()) << "the board takes the keys";
        return main;
    }

    // A key pressed and let go on whatever holds the keys.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : game.main().board(), key, modifiers);
    }

    std::optional<Cell> cursor() { return game.main().board()->CursorCell(); }

    bool cursorAt(int column, int row) {
        const std::optional<Cell> at = cursor();
        return at && at->column == column && at->row == row;
    }

    void releaseOn(int column, int row) {
        QTest::mouseRelease(game.main().board(), Qt::LeftButton, {},
                            QPoint(CellLeft(column) + 9, CellTop(row) + 9));
    }

    GameWindows game;
};

// The board's pictures with the cursor's two rings on (column, row) left
// out: what the mouse player would see.
QImage WithoutCursor(QImage image, QImage under, int column, int row) {
    for (int y = 1; y <= 18; ++y)
        for (int x = 1; x <= 18; ++x)
            if (x <= 2 || y <= 2 || x >= 17 || y >= 17)
                image.setPixel(CellLeft(column) + x, CellTop(row) + y,
                               under.pixel(CellLeft(column) + x, CellTop(row) + y));
    return image;
}

} // namespace

TEST_F(KeyboardCursor, ArrowsHomeAndEndMoveItOverTheCellsInPlayOnly) {
    for (int32_t style : {Standard, Continuous}) {
        SCOPED_TRACE(style);
        startWith(style, TwoBlocks);
        const int bottom = RowsForStyle(style);
        const QImage fresh = game.board();
        EXPECT_FALSE(cursor());

        press(Qt::Key_Right); // shows it on the bottom-left cell, without moving
        EXPECT_TRUE(cursorAt(1, bottom));
        const QImage shown = game.board();
        EXPECT_EQ(shown.pixel(CellLeft(1) + 1, CellTop(bottom) + 1), qRgb(0, 0, 0));
        EXPECT_EQ(shown.pixel(CellLeft(1) + 2, CellTop(bottom) + 2), qRgb(255, 255, 255));
        EXPECT_EQ(shown.pixel(CellLeft(1), CellTop(bottom)),
                  fresh.pixel(CellLeft(1), CellTop(bottom)))
            << "the cell's border, where a block's outline runs, is left alone";
        EXPECT_EQ(WithoutCursor(shown, fresh, 1, bottom), fresh);

        const struct {
            Qt::Key key;
            int column;
            int row;
        } steps[] = {
            {Qt::Key_Left, 1, bottom},     {Qt::Key_Down, 1, bottom},
            {Qt::Key_Up, 1, bottom - 1},   {Qt::Key_Right, 2, bottom - 1},
            {Qt::Key_End, 11, bottom - 1}, {Qt::Key_Right, 11, bottom - 1},
            {Qt::Key_Down, 11, bottom},    {Qt::Key_Down, 11, bottom},
            {Qt::Key_Home, 1, bottom},     {Qt::Key_Home, 1, bottom},
        };
        for (const auto& step : steps) {
            press(step.key);
            EXPECT_TRUE(cursorAt(step.column, step.row)) << "key " << step.key;
        }
        for (int up = 0; up < 15; ++up)
            press(Qt::Key_Up);
        EXPECT_TRUE(cursorAt(1, 1));

        // Keys with Ctrl, Alt or Meta are not the cursor's.
        press(Qt::Key_Right, Qt::AltModifier);
        EXPECT_TRUE(cursorAt(1, 1));
    }
}

TEST_F(KeyboardCursor, SpaceAndEnterSelectCancelAndBurstAsAReleaseDoes) {
    // The same moves by mouse, for the pictures and the sounds.
    GameWindows mouse;
    mouse.startWith(Standard, TwoBlocks);
    auto release = [&mouse](int column, int row) {
        QTest::mouseRelease(mouse.main().board(), Qt::LeftButton, {},
                            QPoint(CellLeft(column) + 9, CellTop(row) + 9));
    };
    MainWindow& main = startWith(Standard, TwoBlocks);
    const QImage fresh = game.board();

    press(Qt::Key_Up);
    press(Qt::Key_Space); // selects the red block
    release(1, 12);
    EXPECT_EQ(main.State().highlight.shown, 1);
    EXPECT_EQ(WithoutCursor(game.board(), mouse.board(), 1, 12), mouse.board());

    press(Qt::Key_End);
    press(Qt::Key_Return); // cancels: the green pair is another block
    release(11, 12);
    EXPECT_EQ(main.State().highlight.shown, 0);
    EXPECT_EQ(WithoutCursor(game.board(), fresh, 11, 12), fresh);

    press(Qt::Key_Enter, Qt::KeypadModifier); // a screen reader's key: nothing happens
    EXPECT_EQ(main.State().highlight.shown, 0);
    press(Qt::Key_Space); // selects the green pair
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(" "), true);
    QApplication::sendEvent(main.board(), &held); // a held key acts once only
    EXPECT_EQ(main.State().highlight.shown, 1);
    press(Qt::Key_Space); // bursts it
    release(11, 12);
    release(11, 12);
    EXPECT_EQ(main.State().highlight.shown, 0);
    EXPECT_EQ(game.cues.played, mouse.cues.played);
    EXPECT_EQ(game.pauses, mouse.pauses);
    EXPECT_EQ(main.scoreLabel()->text(), "2");
    EXPECT_TRUE(main.undoAction()->isEnabled());
    EXPECT_TRUE(cursorAt(11, 12)) << "the cursor stays where it was";
    EXPECT_EQ(WithoutCursor(game.board(), mouse.board(), 11, 12), mouse.board());
}

TEST_F(KeyboardCursor, AMouseReleaseHidesItAndTheNextArrowShowsItThere) {
    startWith(Shifter, TwoBlocks);
    const QImage fresh = game.board();
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    ASSERT_TRUE(cursorAt(2, 12));
    releaseOn(6, 11); // a ball with no neighbour of its colour: nothing else happens
    EXPECT_FALSE(cursor());
    EXPECT_EQ(game.board(), fresh) << "no trace of the cursor";
    press(Qt::Key_Left);
    EXPECT_TRUE(cursorAt(6, 11)) << "shown where the mouse let go, not moved";
}

TEST_F(KeyboardCursor, KeysDoNothingWhileADialogOrTheGameOverWindowHoldsTheMainWindow) {
    MainWindow& main = startWith(Standard, {"..........R", "..........R"});
    press(Qt::Key_Down);
    ASSERT_TRUE(cursorAt(1, 12));

    main.optionsAction()->trigger();
    ASSERT_TRUE(game.windows().options->isVisible());
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Space})
        QTest::keyClick(main.board(), key);
    EXPECT_TRUE(cursorAt(1, 12));
    CloseByTitleBar(game.windows().options.get());
    ASSERT_TRUE(main.isEnabled());

    press(Qt::Key_End);
    press(Qt::Key_Space);
    press(Qt::Key_Space); // the last block bursts: the game is over
    GameOverDialog* over = game.windows().gameOver.get();
    ASSERT_TRUE(over->isVisible());
    const QStringList cues = game.cues.played;
    const QImage finished = game.board();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(main.board(), key);
    EXPECT_TRUE(cursorAt(11, 12));
    EXPECT_EQ(game.cues.played, cues);
    EXPECT_EQ(game.board(), finished);
    EXPECT_TRUE(over->isVisible());
}

TEST_F(KeyboardCursor, TheAccessibleFocusFollowsTheCursor) {
    MainWindow& main = startWith(Continuous, TwoBlocks);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(main.board());
    QAccessibleInterface* table = board->child(0);
    // The focus sits on the ball, the one child of its cell.
    auto ball = [table](int column, int row) {
        return table->tableInterface()->cellAt(row - 1, column - 1)->child(0);
    };
    EXPECT_EQ(table->focusChild(), ball(1, 11)) << "where the cursor will show";
    EXPECT_TRUE(ball(1, 11)->state().focused);
    press(Qt::Key_Up);
    EXPECT_EQ(table->focusChild(), ball(1, 11));
    EXPECT_EQ(board->focusChild(), ball(1, 11));
    press(Qt::Key_Up);
    press(Qt::Key_Right);
    EXPECT_EQ(board->focusChild(), ball(2, 10));
    EXPECT_TRUE(ball(2, 10)->state().focused);
    EXPECT_FALSE(ball(1, 11)->state().focused);
    EXPECT_EQ(ball(2, 10)->text(QAccessible::Name), "Red, 2, 10");
    EXPECT_EQ(ball(2, 10)->parent()->text(QAccessible::Name), "Red");
}

TEST(CursorFrame, ShowsOnEveryBallAndOnAnEmptyCellAndLeavesTheBorderAlone) {
    for (PictureSet set : {PictureSet::Plain, PictureSet::Shapes})
        for (int32_t colour = EmptyCell; colour <= ColourCount; ++colour) {
            SCOPED_TRACE(colour);
            const QImage cell =
                Picture(CellPictureName(colour), set).convertToFormat(QImage::Format_RGB32);
            QImage framed(CellLeft(2), CellTop(2), QImage::Format_RGB32);
            framed.fill(Qt::white);
            QPainter painter(&framed);
            painter.drawImage(CellLeft(1), CellTop(1), cell);
            DrawCursorFrame(painter, 1, 1);
            painter.end();
            int black = 0, white = 0, changed = 0;
            for (int y = 0; y < CellSize; ++y)
                for (int x = 0; x < CellSize; ++x) {
                    const QRgb now = framed.pixel(CellLeft(1) + x, CellTop(1) + y);
                    const bool border = x == 0 || y == 0 || x == CellSize - 1 || y == CellSize - 1;
                    if (border) {
                        EXPECT_EQ(now, cell.pixel(x, y)) << x << "," << y;
                        continue;
                    }
                    black += now == qRgb(0, 0, 0);
                    white += now == qRgb(255, 255, 255);
                    changed += now != cell.pixel(x, y);
                }
            // Half of the frame is black and half white, and whatever the ball
            // shows under it, a good part of each differs from the picture.
            EXPECT_GE(black, 60);
            EXPECT_GE(white, 60);
            EXPECT_GE(changed, 50);
        }
}

// The keys that read the board at once: each says one sentence, and the
// jumps move the cursor (quietly when the sentence says where).
TEST_F(KeyboardCursor, ReadingKeysSpeakTheBoardAndJumpTheCursorToBlocksAndColours) {
    MainWindow& main = startWith(Standard, {"R..........", "RRGGGYBB..C", "RBGGBBBBYYC"});
    const QString& heard = main.board()->Announcement();
    int moves = 0;
    QObject::connect(main.board(), &BoardView::cursorMoved, [&moves] { ++moves; });
    press(Qt::Key_Down); // shows the cursor on (1, 12)
    moves = 0;
    struct Case {
        Qt::Key key;
        const char* sentence; // "": the cell reached is heard as an arrow's
        Cell cursor;
    };
    const Case cases[] = {
        {Qt::Key_R, "Row 12: red, blue, 2 green, 4 blue, 2 yellow, magenta", {1, 12}},
        {Qt::Key_C, "Column 1, top to bottom: 9 empty, 3 red", {1, 12}},
        {Qt::Key_L, "Balls left: 21, blocks: 5. Clear 17 more for the bonus", {1, 12}},
        {Qt::Key_B,
         "Blocks: 5, best first: 6 blue at column 5, row 12, 30 points; 5 green at column 3, "
         "row 11, 20 points; 4 red at column 1, row 10, 12 points",
         {1, 12}},
        // From the red block, the third best, to the fourth and the fifth.
        {Qt::Key_N, "4 of 5: 2 magenta at column 11, row 11, 2 points", {11, 11}},
        {Qt::Key_N, "5 of 5: 2 yellow at column 9, row 12, 2 points", {9, 12}},
        {Qt::Key_K, "4 red at column 1, row 10, 12 points", {1, 10}},
        {Qt::Key_5, "", {6, 11}},
        {Qt::Key_2, "", {11, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString before = heard;
        moves = 0;
        press(c.key);
        if (*c.sentence) {
            EXPECT_EQ(heard, c.sentence);
            EXPECT_EQ(moves, 0) << "the sentence alone says where the cursor is";
        } else {
            EXPECT_EQ(heard, before) << "nothing more than the cell is said";
            EXPECT_EQ(moves, 1) << "the cell is heard as an arrow's";
        }
        EXPECT_TRUE(cursorAt(c.cursor.column, c.cursor.row));
    }
    EXPECT_EQ(main.State().highlight.shown, 0) << "reading changes nothing in the game";
    EXPECT_EQ(main.State().position.score, 0);
}
