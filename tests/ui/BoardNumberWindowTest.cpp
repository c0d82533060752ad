// Numbered boards through the real windows: Restart Board, the Board Number
// window and Today's Board, across a restart of the program.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "BoardNumberDialog.h"
#include "BoardNumbers.h"
#include "ColumnQueue.h"
#include "GameOverDialog.h"
#include "GameWindows.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// The columns queued from the preview on.
std::vector<QueueColumn> ColumnsAhead(const GameState& state) {
    std::vector<QueueColumn> ahead;
    // Eleven columns are read in ring order from queueHead, so two states whose heads stand at
    // different slots still compare equal when the same columns follow in the same order.
    for (int k = 0; k <= 10; ++k)
        ahead.push_back(state.position.queue[RingPosition(state.position.queueHead, k)]);
    return ahead;
}

// Each test owns one GameWindows and may start the program on it several times. startFor sets the
// preferences but begins no game: the style takes effect when a test then triggers New Game or
// Today's Board, or plays a typed number.
class NumberedBoards : public ::testing::Test {
protected:
    // A fresh program whose next game is of `style`, Confirm End Game as given.
    MainWindow& startFor(int32_t style, bool confirm = false) {
        MainWindow& main = game.start();
        // These edits must come before the game is begun, because nextStyle decides the style of
        // the next game and leaves the one under way alone.
        Edit(main, [&](GameState& state) {
            state.preferences.nextStyle = style;
            state.preferences.confirmEndGame = confirm;
        });
        return main;
    }

    // Bursts the first block along the columns, as two releases on a ball.
    void burstOne() {
        const GameState& state = game.main().State();
        // Looking only right and down is enough: of two touching balls of one colour, the left or
        // upper one finds the other. At the edges this asks CellAt for column Columns + 1 and row
        // rowsInPlay + 1, so those must not read as a ball's colour.
        for (int column = 1; column <= Columns; ++column)
            for (int row = 1; row <= state.position.rowsInPlay; ++row) {
                const int32_t colour = CellAt(state, column, row);
                if (colour != EmptyCell && (CellAt(state, column + 1, row) == colour ||
                                            CellAt(state, column, row + 1) == colour)) {
                    // The first release marks the block and the second, on the same ball, bursts
                    // it. The search must end here, since the board it was walking has changed.
                    game.main().ReleaseOn({column, row});
                    game.main().ReleaseOn({column, row});
                    return;
                }
            }
        // This failure doesn't stop the test, so callers that burst in a loop need a limit of
        // their own.
        ADD_FAILURE() << "no block left";
    }

    // The key goes to the window rather than to the action, so the shortcut and its greyed state
    // are tested too. game.main() is asked each time and follows the latest start.
    void pressCtrlR() { QTest::keyClick(&game.main(), Qt::Key_R, Qt::ControlModifier); }

    // The EXPECT lets a null window through to the caller, which is why the tests assert the
    // pointer before using it.
    BoardNumberDialog* openBoardNumber() {
        game.main().boardNumberAction()->trigger();
        BoardNumberDialog* window = game.windows().boardNumber.made();
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return window;
    }

    GameWindows game;
};

TEST_F(NumberedBoards, RestartBoardGivesTheFirstBoardBackAfterBurstsAndAnUndo) {
    MainWindow& main = startFor(Continuous);
    main.newGameAction()->trigger();
    // This must be a copy: State() follows the game, and the bursts below would change what the
    // test compares with.
    const GameState first = main.State();
    ASSERT_TRUE(IsBoardNumber(first.game.boardNumber));
    EXPECT_TRUE(main.restartBoardAction()->isEnabled());
    for (int i = 0; i < 3; ++i)
        burstOne();
    // One burst is taken back and another made, so the restart is tried on a game whose undo
    // history has gone both ways.
    main.undoAction()->trigger();
    burstOne();
    // Without this check the comparison after the restart could pass on a board that had never
    // changed.
    ASSERT_NE(main.State().position.board, first.position.board);

    pressCtrlR();
    const GameState& again = main.State();
    EXPECT_EQ(again.game.boardNumber, first.game.boardNumber);
    EXPECT_EQ(again.game.style, Continuous);
    EXPECT_EQ(again.position.board, first.position.board);
    // The number fixes the feed as well as the board, so the queue must also be back at its first
    // column.
    EXPECT_EQ(ColumnsAhead(again), ColumnsAhead(first));
    EXPECT_EQ(again.position.score, 0);
    EXPECT_EQ(main.scoreLabel()->text(), "0");
    // The restart begins a new game, so Undo must not lead back into the one that was left.
    EXPECT_FALSE(main.undoAction()->isEnabled());
    EXPECT_TRUE(game.boxes.questions.isEmpty());
}

TEST_F(NumberedBoards, RestartBoardAsksFirstWhenConfirmEndGameIsOn) {
    MainWindow& main = startFor(Standard, true);
    main.newGameAction()->trigger();
    // New Game above ran with the confirmation on, so whatever it asked is dropped before the
    // questions of Ctrl+R are counted.
    game.boxes.questions.clear();
    const GameState first = main.State();
    burstOne();
    const GameState played = main.State();
    const int32_t games = played.statistics[Standard].gamesPlayed;

    // A single No is queued. It is used up by the first press, and the second press is then
    // answered Yes.
    game.boxes.answers = {false};
    pressCtrlR();
    EXPECT_EQ(game.boxes.questions, QStringList{"Do you really want to begin a new game?"});
    EXPECT_EQ(main.State().position.board, played.position.board);

    pressCtrlR(); // Yes
    // The list grows by one question for each press; the refused one is still in it.
    EXPECT_EQ(game.boxes.questions.size(), 2);
    EXPECT_EQ(main.State().position.board, first.position.board);
    // The game left is counted as New Game counts it.
    EXPECT_EQ(main.State().statistics[Standard].gamesPlayed, games + 1);
}

TEST_F(NumberedBoards, TheNumberAndTheFeedSurviveARestartOfTheProgram) {
    MainWindow& main = startFor(MegaShift);
    main.newGameAction()->trigger();
    const GameState first = main.State();
    // Until columns have entered, and one burst more.
    for (int i = 0; i < 100 && main.State().position.columnsEntered == 0; ++i)
        burstOne();
    // The extra burst leaves the saved game at a point past the entry of a column, not right on
    // it.
    burstOne();
    const GameState left = main.State();
    // The loop above gives up after 100 bursts. If no column had entered by then, the queue would
    // not have moved and the comparison of the feeds would prove little.
    ASSERT_GT(left.position.columnsEntered, 0);
    main.close();

    // Only errors raised while the saved game is read back should count.
    game.boxes.errors.clear();
    MainWindow& again = game.start();
    EXPECT_TRUE(game.boxes.errors.isEmpty()) << game.boxes.errors.join("\n").toStdString();
    EXPECT_EQ(again.State().game.boardNumber, first.game.boardNumber);
    EXPECT_EQ(again.State().position.board, left.position.board);
    // The columns that were to enter still are, in their order.
    EXPECT_EQ(ColumnsAhead(again.State()), ColumnsAhead(left));
    ASSERT_TRUE(again.restartBoardAction()->isEnabled());
    // The program that dealt this board is closed, so the restart has to work from what was saved.
    // It must reach the first board, not the position the game was loaded with.
    pressCtrlR();
    EXPECT_EQ(again.State().position.board, first.position.board);
    EXPECT_EQ(ColumnsAhead(again.State()), ColumnsAhead(first));
}

TEST_F(NumberedBoards, AGameWithoutANumberGreysRestartOutAndTheWindowSaysSo) {
    // A saved game from before numbers; then one left by another copy of
    // the game over a companion file that belongs to an earlier game.
    for (const bool staleCompanion : {false, true}) {
        SCOPED_TRACE(staleCompanion);
        // The second pass first plays a numbered game and closes it, so that its companion file is
        // there when the unnumbered game is started over it.
        if (staleCompanion) {
            startFor(Standard).newGameAction()->trigger();
            game.main().close();
        }
        MainWindow& main = game.startWith(Standard, {"RRGGBBYYCCR"});
        // Zero stands for a game without a number. In the second pass it also shows that the
        // number of the earlier game was not taken over.
        EXPECT_EQ(main.State().game.boardNumber, 0);
        EXPECT_FALSE(main.restartBoardAction()->isEnabled());
        const GameState before = main.State();
        // The key is pressed although the action is greyed. The whole state is compared, so even a
        // change outside the board would show.
        pressCtrlR();
        EXPECT_EQ(main.State(), before);

        BoardNumberDialog* window = openBoardNumber();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->findChild<QLabel*>("noNumberNote")->isVisible());
        EXPECT_FALSE(window->findChild<QLabel*>("parLine")->isVisible());
        EXPECT_EQ(window->findChild<QLabel*>("numberLabel")->text(), "-");
        window->close();
    }
}

TEST_F(NumberedBoards, TheBoardNumberWindowShowsTheNumberAndPlaysATypedOne) {
    MainWindow& main = startFor(Shifter);
    main.newGameAction()->trigger();
    // The style is changed after the game has begun. The game under way stays a Shifter game, and
    // the typed board below must be played as Continuous.
    Edit(main, [](GameState& state) { state.preferences.nextStyle = Continuous; });
    const int32_t shown = main.State().game.boardNumber;

    BoardNumberDialog* window = openBoardNumber();
    ASSERT_TRUE(window);
    auto* number = window->findChild<QLabel*>("numberLabel");
    auto* field = window->findChild<QLineEdit*>("numberField");
    auto* play = window->findChild<QPushButton*>("playButton");
    EXPECT_FALSE(window->findChild<QLabel*>("noNumberNote")->isVisible());
    EXPECT_EQ(number->text(), QString::number(shown));
    // Par's search is off here: nothing is known of it yet.
    EXPECT_EQ(window->findChild<QLabel*>("parLine")->text(),
              QString("Board %1: par not known yet").arg(shown));
    // The number can be selected from the keyboard, so it can be copied without a mouse.
    EXPECT_TRUE(number->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_TRUE(number->accessibleName().contains(QString::number(shown)));
    EXPECT_FALSE(field->accessibleName().isEmpty());
    EXPECT_EQ(window->focusWidget(), field);

    // Only digits go in, seven at most; 0 is no board.
    const std::pair<const char*, const char*> typed[] = {
        {"0", "0"}, {"12ab-3", "123"}, {"123456789", "1234567"}};
    // Keys arrive one at a time and a refused one is dropped without ending the entry: of "12ab-3"
    // the letters and the hyphen vanish and "123" remains. The eighth and ninth digits of the last
    // entry are dropped the same way.
    for (const auto& [keys, text] : typed) {
        field->clear();
        QTest::keyClicks(field, keys);
        EXPECT_EQ(field->text(), text) << keys;
    }
    field->clear();
    QTest::keyClicks(field, "0");
    EXPECT_FALSE(play->isEnabled());
    // Return must obey the greyed button: with 0 in the field the window stays open.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());

    field->clear();
    QTest::keyClicks(field, "4711");
    EXPECT_TRUE(play->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(main.State().game.boardNumber, 4711);
    EXPECT_EQ(main.State().game.style, Continuous);
    EXPECT_EQ(main.styleLabel()->text(), "Continuous");

    // A second game with its own random source plays the same number. Equal boards and feeds show
    // that they depend on the number and the style, not on the random source or on the game played
    // before.
    GameDriver elsewhere(std::make_unique<SeededRandom>(42));
    GameState fresh;
    fresh.preferences.nextStyle = Continuous;
    elsewhere.Load(fresh);
    elsewhere.PlayBoard(4711);
    EXPECT_EQ(main.State().position.board, elsewhere.State().position.board);
    EXPECT_EQ(ColumnsAhead(main.State()), ColumnsAhead(elsewhere.State()));
}

TEST_F(NumberedBoards, TodaysBoardIsTheSameOnTwoStartsThatDayAndAnotherTheNext) {
    startFor(Standard).todaysBoardAction()->trigger();
    const int32_t today = game.main().State().game.boardNumber;
    // The number is worked out from the calendar day alone, so it can be checked against the day
    // the test program starts on.
    EXPECT_EQ(today, BoardNumberOfDay(std::chrono::year{2026} / 12 / 18));
    game.main().close();

    startFor(Standard).todaysBoardAction()->trigger();
    EXPECT_EQ(game.main().State().game.boardNumber, today);
    game.main().close();

    // The day is moved on before the next start, so that the whole run of the program sees the new
    // date.
    game.today = game.today.addDays(1);
    startFor(Standard).todaysBoardAction()->trigger();
    EXPECT_NE(game.main().State().game.boardNumber, today);
}

TEST_F(NumberedBoards, TheGameOverWindowShowsTheBoardAndItsParOnALineOfItsOwn) {
    struct Case {
        const char* what;
        int parSlices;
        bool numbered;
    };
    const Case cases[] = {
        {"par found", 1, true},
        {"par not searched", 0, true},
        {"a game from before numbers", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the program starts, so the search has its allowance when the board is dealt.
        game.parSlices = c.parSlices;
        MainWindow& main = c.numbered ? startFor(Standard)
                                      : game.startWith(Standard, {"RRGGBBYYCCR", "GBYCRGBYCRG"});
        if (c.numbered)
            main.newGameAction()->trigger();
        // Waiting before the first burst makes the text predictable: the search has either
        // finished or isn't going to run when the window opens.
        main.Session().WaitForPar();
        const ParReport par = main.Session().Par();
        // A par needs both a search and a number; the unnumbered game has none although its search
        // is allowed.
        EXPECT_EQ(par.known, c.parSlices > 0 && c.numbered);
        // The loop ends as soon as the game has brought up its window. The limit of 200 keeps a
        // game that never ends from hanging the test.
        for (int burst = 0; burst < 200 && !game.windows().gameOver.made(); ++burst)
            burstOne();
        GameOverDialog* window = game.windows().gameOver.made();
        ASSERT_TRUE(window && window->isVisible());
        auto* line = window->findChild<QLabel*>("parLine");
        const int32_t number = main.State().game.boardNumber;
        // The unnumbered case leaves this empty, and its line is checked for being hidden rather
        // than for its text.
        const QString expected = !c.numbered ? QString()
                                 : par.known
                                     ? QString("Board %1: par %2").arg(number).arg(par.points)
                                     : QString("Board %1: par not known yet").arg(number);
        EXPECT_EQ(line->isVisible(), c.numbered);
        if (c.numbered) {
            EXPECT_EQ(line->text(), expected);
            EXPECT_TRUE(window->accessibleDescription().endsWith(expected));
            // Par beats playing the first block along the columns.
            if (par.known) {
                // The score is compared with a hundred times the par, so a par of 152 holds for
                // any score up to 15200.
                EXPECT_GE(par.points * 100, main.State().position.score);
            }
        }
        // Nothing else in the window moved; it grew by the line alone.
        EXPECT_EQ(window->findChild<QWidget*>("closeButton")->geometry(), QRect(7, 116, 154, 25));
        EXPECT_EQ(window->findChild<QWidget*>("scoreLabel")->geometry(), QRect(104, 6, 50, 13));
        // QRect::bottom() is the last row inside: the button ends at 116 + 25 - 1 = 140, and 140 +
        // 6 gives the plain height of 146. With the line shown, the same 6 is kept below the line.
        EXPECT_EQ(window->height(), c.numbered ? line->geometry().bottom() + 6 : 146);
        // The main window is disabled while this one is open, so this one is closed first.
        window->close();
        main.close();
    }
}

} // namespace
