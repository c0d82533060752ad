// Game > Hint through the real main window: the search's block highlighted
// as a release would, the cursor on it and the sentence for a screen
// reader; a release while it thinks cancels it; a dialog keeps it out.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "BoardGeometry.h"
#include "BoardView.h"
#include "GameWindows.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// Bursting the green pair first joins the four reds: the hint is green.
const Rows SaveTheReds = {"........G..", "......RRGRR"};

class HintCommand : public ::testing::Test {
protected:
    void pressCtrlH() { QTest::keyClick(game.main().board(), Qt::Key_H, Qt::ControlModifier); }

    // Lets the worker answer; true once it has.
    bool waitForAnswer() {
        return QTest::qWaitFor([this] { return !game.main().Session().HintRunning(); }, 5000);
    }

    const GameState& state() { return game.main().State(); }

    GameWindows game;
};

TEST_F(HintCommand, CtrlHHighlightsTheBestBlockAndPutsTheCursorOnIt) {
    MainWindow& main = game.startWith(Standard, SaveTheReds);
    EXPECT_EQ(main.hintAction()->text(), "&Hint");
    EXPECT_EQ(main.hintAction()->shortcut(), QKeySequence("Ctrl+H"));

    pressCtrlH();
    ASSERT_TRUE(waitForAnswer());
    QTest::qWait(0);
    EXPECT_EQ(state().highlight.shown, 1);
    EXPECT_EQ(state().highlight.count, 2);
    EXPECT_EQ(state().highlight.marked[9][11], 1);
    EXPECT_EQ(state().highlight.marked[9][12], 1);
    const std::optional<Cell> cursor = main.board()->CursorCell();
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(state().highlight.marked[cursor->column][cursor->row], 1);
    EXPECT_EQ(main.board()->Announcement(), "Hint: 2 green at column 9, row 11, 2 points");
    EXPECT_EQ(state().position.score, 0);

    // Space on the cursor bursts the block, as a second release would.
    QTest::keyClick(main.board(), Qt::Key_Space);
    EXPECT_EQ(state().position.score, 200);
    EXPECT_EQ(state().highlight.shown, 0);
}

TEST_F(HintCommand, AReleaseWhileItThinksCancelsIt) {
    MainWindow& main = game.startWith(Standard, SaveTheReds);
    pressCtrlH();
    // A release on the left red pair, before the answer can come back.
    QTest::mouseRelease(main.board(), Qt::LeftButton, {}, QPoint(CellLeft(7) + 9, CellTop(12) + 9));
    EXPECT_FALSE(main.Session().HintRunning());
    QTest::qWait(300);
    EXPECT_EQ(state().highlight.shown, 1);
    EXPECT_EQ(state().highlight.marked[7][12], 1) << "the player's block stays";
    EXPECT_EQ(state().highlight.marked[9][12], 0) << "no hint came after the release";
    EXPECT_FALSE(main.board()->CursorCell().has_value());
}

// A screen reader's bridge hands Ctrl's press on after Ctrl+H has begun the
// search: a modifier alone lets it think, any other key stops it.
TEST_F(HintCommand, AModifierAloneLetsItThinkAnyOtherKeyCancelsIt) {
    MainWindow& main = game.startWith(Standard, SaveTheReds);
    pressCtrlH();
    GameSession& session = main.Session();
    QTest::keyPress(main.board(), Qt::Key_Control);
    QTest::keyPress(main.board(), Qt::Key_Shift);
    EXPECT_TRUE(session.HintRunning());
    QTest::keyPress(main.board(), Qt::Key_Right);
    EXPECT_FALSE(session.HintRunning());
}

TEST_F(HintCommand, DoesNothingUnderADialog) {
    MainWindow& main = game.startWith(Standard, SaveTheReds);
    main.statisticsAction()->trigger();
    ASSERT_FALSE(main.isEnabled());
    main.hintAction()->trigger();
    EXPECT_FALSE(main.Session().HintRunning());
    QTest::qWait(100);
    EXPECT_EQ(state().highlight.shown, 0);
}

TEST_F(HintCommand, DoesNothingWithoutABlock) {
    MainWindow& main = game.startWith(Standard, {"......RGBGC", "....BCYRYBG"});
    pressCtrlH();
    EXPECT_FALSE(main.Session().HintRunning());
    QTest::qWait(100);
    EXPECT_EQ(state().highlight.shown, 0);
    EXPECT_FALSE(main.board()->CursorCell().has_value());
}

} // namespace
