// The board as a screen reader sees it, through Qt's accessibility interfaces
// of the real main window.
#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include "Announcements.h"
#include "BoardGeometry.h"
#include "BoardText.h"
#include "GameWindows.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// The 2x2 red block at columns 1 and 2 and the green pair in column 11 are the only blocks: no
// other neighbours share a colour, across or down. On a Standard board of 12 rows these are rows
// 11 and 12. The expected texts and scores below depend on this layout.
const Rows TwoBlocks = {
    "RRBYCBYCBYG",
    "RRYCBYCBYCG",
};

// The helpers look the interfaces up afresh on each call and keep none, because startWith replaces
// the windows and would leave stored pointers dangling. A test must call startWith before using
// them. Qt owns the interfaces, so nothing here deletes them.
class BoardAccessibility : public ::testing::Test {
protected:
    QAccessibleInterface* client() {
        return QAccessible::queryAccessibleInterface(game.main().board());
    }
    QAccessibleInterface* table() { return client()->child(0); }
    QAccessibleInterface* statusBar() {
        return QAccessible::queryAccessibleInterface(game.main().statusPanel());
    }
    // The board's news, the status bar's last child.
    QAccessibleInterface* notice() { return statusBar()->child(statusBar()->childCount() - 1); }
    // Takes the game's own order, column first and counted from 1; Qt's table wants the row first
    // and counts from 0. Cell (4, 12) is therefore cellAt(11, 3).
    QAccessibleInterface* cell(int column, int row) {
        return table()->tableInterface()->cellAt(row - 1, column - 1);
    }

    // The board acts on the release alone, so no press is sent. The offset of 9 falls well inside
    // a cell, which is 20 pixels wide and high.
    void releaseOn(int column, int row) {
        QTest::mouseRelease(game.main().board(), Qt::LeftButton, {},
                            QPoint(CellLeft(column) + 9, CellTop(row) + 9));
    }

    // The cells reported selected, as a board of '#' and '.'.
    std::string SelectedText() {
        std::string text;
        // Takes the row count from the table and joins rows as ExpectedBoard does, with no newline
        // after the last, so the two texts compare directly.
        for (int row = 1; row <= table()->tableInterface()->rowCount(); ++row) {
            if (row > 1)
                text += '\n';
            for (int column = 1; column <= Columns; ++column)
                text += cell(column, row)->state().selected ? '#' : '.';
        }
        return text;
    }

    GameWindows game;
};

} // namespace

TEST_F(BoardAccessibility, TheBoardIsATableOfTheCellsInPlayNamedByColour) {
    // Holds each ball colour and an empty cell, so every name is met in both reading and lookup.
    // The second string is the lowest row in play, whatever the style's height.
    const Rows bottom = {"BCGRY.BCGRY", "YYRRGGCCBBR"};
    for (const int32_t style : EveryStyle()) {
        SCOPED_TRACE(style);
        game.startWith(style, bottom);
        const int rows = RowsForStyle(style);
        QAccessibleInterface* board = table();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->role(), QAccessible::Table);
        // The widget holding the table names the board; the table, unnamed,
        // is no more than a layout to a screen reader.
        EXPECT_EQ(board->parent()->text(QAccessible::Name), "Board");
        EXPECT_EQ(board->text(QAccessible::Name), "");
        QAccessibleTableInterface* grid = board->tableInterface();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->columnCount(), 11);
        EXPECT_EQ(grid->rowCount(), rows);
        EXPECT_EQ(board->childCount(), 11 * rows);
        // Indexes count from 0, so rows and 11 are each one past the end; the table must answer
        // with null there.
        EXPECT_EQ(grid->cellAt(rows, 0), nullptr) << "a row outside play";
        EXPECT_EQ(grid->cellAt(0, 11), nullptr);

        const GameState& state = game.main().State();
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= Columns; ++column) {
                QAccessibleInterface* c = cell(column, row);
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(c->role(), QAccessible::Cell);
                EXPECT_EQ(c->text(QAccessible::Name),
                          QString::fromStdString(ColourName(state.position.board[column][row])));
                // The place is said once, by the ball: no header or
                // description says it again.
                EXPECT_EQ(c->text(QAccessible::Description), "");
                EXPECT_EQ(grid->rowDescription(row - 1), "");
                EXPECT_EQ(grid->columnDescription(column - 1), "");
                // The ball inside the cell adds its place, column before row and counted from 1:
                // the lowest left ball of a 12-row board reads "Yellow, 1, 12".
                EXPECT_EQ(c->child(0)->text(QAccessible::Name),
                          QString::fromStdString(ColourName(state.position.board[column][row]) +
                                                 ", " + std::to_string(column) + ", " +
                                                 std::to_string(row)));
                // Children run row by row, and each knows its place.
                const int index = (row - 1) * Columns + (column - 1);
                // Pointers are compared here, so the table must give the same interface for a cell
                // whichever way it is reached. With 11 columns, cell (4, 12) has index 11 * 11 + 3
                // = 124.
                EXPECT_EQ(board->child(index), c);
                EXPECT_EQ(board->indexOfChild(c), index);
                EXPECT_EQ(c->tableCellInterface()->rowIndex(), row - 1);
                EXPECT_EQ(c->tableCellInterface()->columnIndex(), column - 1);
                EXPECT_EQ(c->parent(), board);
            }
        // The cells are where they are drawn.
        const QPoint middle =
            game.main().board()->mapToGlobal(QPoint(CellLeft(4) + 10, CellTop(rows) + 10));
        EXPECT_EQ(board->childAt(middle.x(), middle.y()), cell(4, rows));
        // The same point gives the table, not the cell, because childAt goes down one level at a
        // time.
        EXPECT_EQ(client()->childAt(middle.x(), middle.y()), board);
        EXPECT_EQ(cell(1, rows)->text(QAccessible::Name), "Yellow");
        EXPECT_EQ(cell(2, rows - 1)->text(QAccessible::Name), "Magenta");
        EXPECT_EQ(cell(6, rows - 1)->text(QAccessible::Name), "Empty");
    }
}

TEST_F(BoardAccessibility, TheScoreAndStyleAreAStatusBarAndTheUndoButtonIsReachable) {
    MainWindow& main = game.startWith(Standard, TwoBlocks);
    QAccessibleInterface* undo = QAccessible::queryAccessibleInterface(main.undoButton());
    EXPECT_EQ(undo->text(QAccessible::Name), "Undo");
    // indexOfChild gives -1 for a stranger, so this proves both that the button is a child and
    // that it comes after the table at 0.
    EXPECT_TRUE(client()->indexOfChild(undo) >= 1) << "the button is still on the board";
    EXPECT_TRUE(undo->state().disabled) << "read as unavailable";
    EXPECT_EQ(statusBar()->role(), QAccessible::StatusBar);
    EXPECT_EQ(statusBar()->text(QAccessible::Name), "Score 0, Standard");
    EXPECT_EQ(statusBar()->childCount(), 1) << "the labels would read it all again";
    EXPECT_EQ(client()->indexOfChild(statusBar()), 1) << "found first on the board";
    // The first release highlights the four red balls and the second bursts them for 12 points,
    // which also gives Undo something to take back.
    releaseOn(1, 12);
    releaseOn(1, 12);
    EXPECT_EQ(statusBar()->text(QAccessible::Name), "Score 12, Standard");
    EXPECT_EQ(main.scoreLabel()->text(), "12") << "the panel shows the number alone";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(main.scoreLabel())->text(QAccessible::Name),
              "12")
        << "the score is not read twice";
    EXPECT_FALSE(undo->state().disabled);
    EXPECT_TRUE(main.undoButton()->focusPolicy() & Qt::TabFocus);
}

TEST_F(BoardAccessibility, ReleasesShowInTheSelectionAndAreSpoken) {
    game.startWith(Standard, TwoBlocks);
    const std::string none = ExpectedBoard(12, {"...........", "..........."});
    const std::string redBlock = ExpectedBoard(12, {"##.........", "##........."});
    EXPECT_EQ(SelectedText(), none);
    EXPECT_TRUE(notice()->state().invisible) << "nothing to say yet";

    releaseOn(2, 11);
    EXPECT_EQ(SelectedText(), redBlock);
    EXPECT_EQ(table()->tableInterface()->selectedCellCount(), 4);
    EXPECT_EQ(notice()->role(), QAccessible::Notification);
    EXPECT_EQ(notice()->text(QAccessible::Name), "Block of 4 red balls, 12 points");
    EXPECT_FALSE(notice()->state().invisible);

    // While a block is highlighted, a release outside it only clears the marks and does not look
    // at the ball hit. That is why the same ball needs a second release before it is named.
    releaseOn(5, 11); // cancels: only the marks go
    EXPECT_EQ(SelectedText(), none);
    EXPECT_EQ(notice()->text(QAccessible::Name), "Highlight removed");
    releaseOn(5, 11);
    EXPECT_EQ(notice()->text(QAccessible::Name), "Single magenta ball, no block");

    // The single ball left no highlight behind, so this release selects the green pair at once.
    releaseOn(11, 12);
    releaseOn(11, 11); // bursts the green pair: the board closes up to the right
    EXPECT_EQ(SelectedText(), none);
    EXPECT_EQ(notice()->text(QAccessible::Name), "Burst 2 green, 2 points. Score 2");
    // Column 10, yellow over magenta, has moved into the emptied column 11, and column 1 is left
    // empty.
    EXPECT_EQ(cell(11, 12)->text(QAccessible::Name), "Magenta");
    EXPECT_EQ(cell(1, 12)->text(QAccessible::Name), "Empty");
}

TEST_F(BoardAccessibility, FeedingStylesSpeakTheNextColumnAndANewStyleResizesTheTable) {
    MainWindow& main = game.startWith(Standard, TwoBlocks);
    Edit(main, [&](GameState& s) {
        // The next style takes effect only with a new game, so the table must still have 12 rows
        // until the action is triggered. startWith turned the confirmation on; it is cleared here
        // so no question comes first.
        s.preferences.nextStyle = MegaShift;
        s.preferences.confirmEndGame = 0;
    });
    ASSERT_EQ(table()->tableInterface()->rowCount(), 12);
    main.newGameAction()->trigger();
    EXPECT_EQ(table()->tableInterface()->rowCount(), 11);
    EXPECT_EQ(table()->childCount(), 121);
    const GameState& state = main.State();
    EXPECT_EQ(notice()->text(QAccessible::Name),
              QString::fromStdString("New game, MegaShift. Score 0. " + BarColumnSentence(state)));
    // The notice was compared with text from the same function, so its opening words are checked
    // separately. Searching backwards from position 0 makes this a test of how the sentence
    // begins.
    const std::string next = BarColumnSentence(state);
    EXPECT_EQ(next.rfind("Next column, top to bottom: ", 0), 0u) << next;
}

TEST_F(BoardAccessibility, KeysAndCommandsSayWhatHappenedAndTheGameOverWindowItsTotals) {
    MainWindow& main = game.startWith(Standard, {"..........R", "G.........R"});
    auto heard = [this] { return notice()->text(QAccessible::Name).toStdString(); };
    QTest::keyClick(main.board(), Qt::Key_Down); // shows the cursor on (1, 12)
    QTest::keyClick(main.board(), Qt::Key_Down);
    EXPECT_EQ(heard(), "Edge of the board");
    QTest::keyClick(main.board(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(heard(), "Nothing to undo");
    // Moves the cursor along the bottom row to column 11, where both red balls are; Space then
    // does what a release on that cell would.
    QTest::keyClick(main.board(), Qt::Key_End);
    QTest::keyClick(main.board(), Qt::Key_Space);
    EXPECT_EQ(heard(), "Block of 2 red balls, 2 points");
    QTest::keyClick(main.board(), Qt::Key_Space); // the last block: the game is over
    // The last words name the ball that has come to lie under the cursor once the columns closed
    // up.
    EXPECT_EQ(heard(), "Burst 2 red, 2 points. Score 2. Now green");
    QWidget* over = game.windows().gameOver.get();
    ASSERT_TRUE(over && over->isVisible());
    // The total is the score of 2 plus the bonus of 80.
    EXPECT_EQ(over->accessibleDescription(),
              "No block left. Balls left: 1, breaker bonus 80, total 82");
}

TEST_F(BoardAccessibility, APointNamesTheSameCellForTheMouseAndTheScreenReader) {
    struct Case {
        QPoint point; // in the board's client area
        int column;   // 0: no cell
        int row;
    };
    // Cells are 20 pixels apart from (13, 3), so x = 232 gives (232 - 13) / 20 + 1 = column 11,
    // while 233 would give 12 and is off the board.
    const Case cases[] = {
        {{13, 3}, 1, 1}, // a cell's area begins a pixel left of and above its picture
        {{12, 3}, 0, 0},    {{13, 2}, 0, 0},      {{32, 22}, 1, 1},
        {{33, 23}, 2, 2},   {{232, 242}, 11, 12}, // the last pixel of the last cell
        {{233, 242}, 0, 0}, {{232, 243}, 0, 0},
    };
    MainWindow& main = game.startWith(Standard, TwoBlocks);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("(%1, %2)").arg(c.point.x()).arg(c.point.y()).toStdString());
        // The accessibility interfaces take screen coordinates, but MouseReleasedAt below takes
        // the client area's own.
        const QPoint global = main.board()->mapToGlobal(c.point);
        QAccessibleInterface* expected = c.column ? cell(c.column, c.row) : nullptr;
        EXPECT_EQ(table()->childAt(global.x(), global.y()), expected);
        EXPECT_EQ(client()->childAt(global.x(), global.y()) == table(), c.column != 0);

        main.MouseReleasedAt(c.point.x(), c.point.y());
        if (c.column) {
            // The place is recorded even for an empty cell, as (1, 1) and (2, 2) are here.
            EXPECT_EQ(main.State().highlight.clickColumn, c.column);
            EXPECT_EQ(main.State().highlight.clickRow, c.row);
        }
    }
}
