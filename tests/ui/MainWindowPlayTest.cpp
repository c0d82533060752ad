// Playing through the main window with real mouse releases and keys.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "BoardText.h"
#include "GameOverDialog.h"
#include "GameWindows.h"
#include "SavedGameCodec.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// A 2 x 2 red block at the bottom left, a green pair at the bottom right and
// nothing else that can be selected.
const std::vector<std::string> TwoBlocks = {
    "RRBYCBYCBYG",
    "RRYCBYCBYCG",
};

// Every test gets a new fixture, and with it a new GameWindows, so the scratch folder, the
// recorded sounds, pauses and message boxes start afresh. The tests act through the widgets and
// then read the board's picture, the labels, the state and those records.
class PlayThroughWindow : public ::testing::Test {
protected:
    // Starts the program on a saved game with the given board.
    MainWindow& startWith(int32_t style, const std::vector<std::string>& rows) {
        MainWindow& main = game.startWith(style, rows);
        // A saved game that could not be read would bring up an error box and another board, so
        // the rest of the test would be played on the wrong cells.
        EXPECT_TRUE(game.boxes.errors.isEmpty());
        return main;
    }

    // A release of the given button over the middle of a cell.
    void releaseOn(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        // A release alone is enough for the board to act inside its cells: no press is sent before
        // it.
        QTest::mouseRelease(game.main().board(), button, {},
                            QPoint(CellLeft(column) + 9, CellTop(row) + 9));
    }

    // A file that cannot be opened gives an empty array, so check the size before looking at
    // single bytes.
    QByteArray savedFile() {
        QFile file(game.scratch.savedGame());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    GameWindows game;
};

} // namespace

TEST_F(PlayThroughWindow, SelectCancelAndBurstByMouseReleases) {
    MainWindow& main = startWith(Standard, TwoBlocks);
    const QImage fresh = game.board();

    // In row 11 this is the C between a Y and a B, with a B below it in row 12, so there is no
    // block to select.
    releaseOn(5, 11); // a ball without a neighbour of its colour
    EXPECT_EQ(game.board(), fresh);

    releaseOn(1, 11, Qt::RightButton);
    QImage highlighted = game.board();
    EXPECT_EQ(highlighted.pixel(CellLeft(1), CellTop(11)), qRgb(0, 0, 0)) << "outline";
    // This pixel lies 22 above the top of row 11, over cells that hold no ball, so the tint can
    // only come from the bubble shown with the highlight.
    EXPECT_EQ(highlighted.pixel(5 + 12, CellTop(11) - 25 + 3), BubbleTint(RedBall).rgb());

    releaseOn(5, 11); // elsewhere: the highlight goes, nothing else changes
    EXPECT_EQ(game.board(), fresh);
    EXPECT_EQ(main.scoreLabel()->text(), "0");
    EXPECT_FALSE(main.undoAction()->isEnabled());

    // Select on one cell with one button and burst on another cell with another: what counts is
    // the block under the release, not repeating the same click.
    releaseOn(2, 12, Qt::MiddleButton);
    releaseOn(1, 11); // any ball of the block bursts it
    EXPECT_EQ(game.pauses, QList<int>{200});
    EXPECT_EQ(game.cues.played, QStringList{"Pop1"});
    // A block of n balls scores n x (n - 1): the four red balls give 4 x 3 = 12.
    EXPECT_EQ(main.scoreLabel()->text(), "12");
    EXPECT_TRUE(main.undoAction()->isEnabled());
    EXPECT_TRUE(main.undoButton()->isEnabled());
    EXPECT_EQ(game.board().pixel(CellLeft(1) + 9, CellTop(12) + 9), qRgb(255, 255, 255));
}

TEST_F(PlayThroughWindow, OnlyReleasesThatBelongToTheBoardActOnIt) {
    MainWindow& main = startWith(Standard, TwoBlocks);
    // The highlight serves as the detector: a release wrongly taken for one on or beside the cells
    // would remove it. The assertion stops the test if there is nothing to lose.
    releaseOn(1, 11);
    ASSERT_EQ(main.State().highlight.shown, 1);
    const QImage highlighted = game.board();
    const QPoint onBoard(CellLeft(5) + 9, CellTop(5) + 9);

    struct Release {
        const char* name;
        QWidget* widget; // where the mouse is released, in its own coordinates
        QPoint point;
        Qt::MouseButton button;
        QPoint pressedAt; // on the board, or nowhere when null
    };
    // Where a release falls is not the whole rule. Outside the window the right and middle buttons
    // do nothing even when pressed on the board, while for the left button the place of the press
    // decides.
    const Release ignored[] = {
        {"on the score", main.scoreLabel(), QPoint(2, 2), Qt::LeftButton, {}},
        {"on the status panel", main.statusPanel(), QPoint(100, 10), Qt::RightButton, {}},
        {"left of the frame", main.board(), QPoint(1, 100), Qt::LeftButton, {}},
        {"beside the undo button", main.board(), QPoint(246, 260), Qt::LeftButton, {}},
        {"above the undo button", main.board(), QPoint(230, 249), Qt::MiddleButton, {}},
        {"right button outside the window", main.board(), QPoint(-20, 100), Qt::RightButton,
         onBoard},
        {"middle button outside the window", main.board(), QPoint(300, 300), Qt::MiddleButton,
         onBoard},
        {"left button pressed on the panel", main.board(), QPoint(-20, 100), Qt::LeftButton,
         QPoint(100, 260)},
        {"left button pressed on the board, released on the panel", main.board(), QPoint(100, 260),
         Qt::LeftButton, onBoard},
    };
    // All the cases share the one highlight made above, so a case that removes it makes the later
    // ones fail too: read the first failure.
    for (const Release& release : ignored) {
        SCOPED_TRACE(release.name);
        // A null point means that no press is sent, so (0, 0) cannot be used as a place to press.
        if (!release.pressedAt.isNull())
            QTest::mousePress(main.board(), release.button, {}, release.pressedAt);
        QTest::mouseRelease(release.widget, release.button, {}, release.point);
        EXPECT_EQ(main.State().highlight.shown, 1);
        EXPECT_EQ(game.board(), highlighted);
    }

    // The left button pressed on the board and let go outside the window: a
    // release outside the cells, which takes the highlight away.
    QTest::mousePress(main.board(), Qt::LeftButton, {}, onBoard);
    // The same point and button as in the ignored case pressed on the panel. Only the press on the
    // board makes the difference.
    QTest::mouseRelease(main.board(), Qt::LeftButton, {}, QPoint(-20, 100));
    EXPECT_EQ(main.State().highlight.shown, 0);
}

TEST_F(PlayThroughWindow, UndoByKeyAndButtonOnlyWhenEnabled) {
    MainWindow& main = startWith(Standard, TwoBlocks);
    const QImage fresh = game.board();

    // Nothing has been burst yet, so neither way may play the undo sound.
    QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier);
    QTest::mouseClick(main.undoButton(), Qt::LeftButton);
    EXPECT_TRUE(game.cues.played.isEmpty());

    struct Way {
        const char* name;
        std::function<void()> undo;
    };
    const Way ways[] = {
        {"Ctrl+Z", [&] { QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier); }},
        {"button", [&] { QTest::mouseClick(main.undoButton(), Qt::LeftButton); }},
        {"menu", [&] { main.undoAction()->trigger(); }},
    };
    // One game serves all three ways. That works because each undo brings back the starting board
    // and a score of 0, which the next round needs for its own burst to score 12.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        game.cues.played.clear();
        releaseOn(1, 12);
        releaseOn(1, 12);
        ASSERT_EQ(main.scoreLabel()->text(), "12");
        // The undo therefore has a highlight to clear as well, and the comparison with the fresh
        // picture below would show one left behind.
        releaseOn(11, 12); // highlight the green pair before undoing
        way.undo();
        EXPECT_EQ(game.cues.played, (QStringList{"Pop1", "Undo"}));
        EXPECT_EQ(main.scoreLabel()->text(), "0");
        EXPECT_FALSE(main.undoAction()->isEnabled());
        EXPECT_FALSE(main.undoButton()->isEnabled());
        EXPECT_EQ(game.board(), fresh);
        way.undo(); // disabled now: nothing
        // Still the burst and the undo of this round: a second undo would have added a third
        // sound.
        EXPECT_EQ(game.cues.played.size(), 2);
    }
}

TEST_F(PlayThroughWindow, AWindowHeldByADialogKeepsItsLook) {
    MainWindow& main = startWith(Standard, TwoBlocks);
    // The undo button disabled, then enabled after a burst.
    for (bool afterBurst : {false, true}) {
        SCOPED_TRACE(afterBurst ? "after a burst" : "fresh");
        if (afterBurst) {
            releaseOn(1, 12);
            releaseOn(1, 12);
        }
        // The button is part of the picture compared below, so both of its looks have to be
        // covered.
        ASSERT_EQ(main.undoButton()->isEnabled(), afterBurst);
        const std::pair<QAction*, QWidget*> dialogs[] = {
            {main.optionsAction(), game.windows().options.get()},
            {main.statisticsAction(), game.windows().statistics.get()}};
        for (const auto& [item, dialog] : dialogs) {
            // Qt draws disabled widgets greyed by default, and an open dialog disables the main
            // window. The picture taken just before opening is what it must still look like.
            const QImage normal = main.grab().toImage();
            item->trigger();
            ASSERT_FALSE(main.isEnabled());
            EXPECT_EQ(main.grab().toImage(), normal) << item->text().toStdString();
            QTest::keyClick(dialog, Qt::Key_Escape);
            ASSERT_TRUE(main.isEnabled());
        }
    }
}

TEST_F(PlayThroughWindow, NewGameAsksWhileAGameIsInProgress) {
    MainWindow& main = startWith(Standard, TwoBlocks);
    const QImage fresh = game.board();
    releaseOn(1, 12);

    // The answer for the next question box: No, so the game must go on without a sound.
    game.boxes.answers = {false};
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(game.boxes.questions, QStringList{"Do you really want to begin a new game?"});
    EXPECT_TRUE(game.cues.played.isEmpty());
    releaseOn(5, 11); // the highlight stayed: this release cancels it
    EXPECT_EQ(game.board(), fresh);

    game.boxes.answers = {true};
    main.newGameAction()->trigger();
    EXPECT_EQ(game.cues.played, QStringList{"NewGame"});
    EXPECT_EQ(main.scoreLabel()->text(), "0");
    EXPECT_EQ(main.styleLabel()->text(), "Standard");
    EXPECT_NE(game.board(), fresh);
    // The game left is counted and on disk at once.
    const QByteArray bytes = savedFile();
    // The three bytes below are only worth comparing in a file of full length.
    ASSERT_EQ(bytes.size(), 296);
    // The length has to be given, as a plain C string would end at its first zero byte.
    EXPECT_EQ(bytes.mid(139, 3), QByteArray("\x00\x00\x01", 3));
}

TEST_F(PlayThroughWindow, TheLastBurstOpensGameOverAndClosingItDealsTheNextGame) {
    MainWindow& main = startWith(Standard, {"..........R", "..........R"});
    // Changed after the start, so the game being played is still Standard, and the label can read
    // Continuous only once the next game is dealt.
    Edit(main, [&](GameState& s) { s.preferences.nextStyle = Continuous; });
    releaseOn(11, 11);
    releaseOn(11, 12);
    GameOverDialog* over = game.windows().gameOver.get();
    ASSERT_TRUE(over->isVisible());
    EXPECT_EQ(over->windowTitle(), "High Score!");
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(main.undoAction()->isEnabled());

    // The key goes straight to the disabled window. Had the command run, a question would have
    // been recorded.
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier); // no command while it is open
    EXPECT_TRUE(game.boxes.questions.isEmpty());

    over->close();
    EXPECT_FALSE(over->isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(game.boxes.questions.isEmpty()) << "no question after a game over";
    EXPECT_EQ(main.styleLabel()->text(), "Continuous");
    // The whole list is compared, so the order counts and each sound is played once: the burst,
    // the game over window, then the deal when that window closes.
    EXPECT_EQ(game.cues.played, (QStringList{"Pop1", "HiScore", "NewGame"}));
}
