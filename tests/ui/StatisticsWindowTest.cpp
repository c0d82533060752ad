// The Statistics window: its twelve cells, Reset with both answers, and the
// ways of closing it.
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "GameWindows.h"
#include "SavedGameCodec.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// Drives the statistics dialog through a running game and compares its labels, the game state and
// the saved-game file with expected figures. The fixture starts the game and seeds the figures of
// each style; Open then sets the decimals option and triggers the menu action, so the cells
// reflect the state at that moment. Answers to the reset question are queued in game.boxes before
// the click that asks it, and the questions asked pile up there for checking. The labels keep
// their texts while the window is hidden, so a row can be read after closing.
const QString ResetQuestion = "Do you really want to reset your statistics?";

// The label must exist: findChild gives null for an unknown object name, and the call to text()
// would then crash the test.
QString Cell(QWidget* window, const QString& name) {
    return window->findChild<QLabel*>(name)->text();
}

// Games, Average and High of one row (style 1..4).
QStringList Row(QWidget* window, int style) {
    // Styles count from 1 and the list from 0, so style 4 picks "megaShift" and reads the label
    // "megaShiftAverage". A style outside 1..4 would index past the list.
    const QString row = QStringList{"standard", "continuous", "shifter", "megaShift"}[style - 1];
    return {Cell(window, row + "Games"), Cell(window, row + "Average"), Cell(window, row + "High")};
}

QPushButton* Button(QWidget* window, const char* name) {
    return window->findChild<QPushButton*>(name);
}

// Statistics as the saved-game file on disk holds them.
Statistics StatisticsOnDisk(const QString& path) {
    return SavedGameOnDisk(path).statistics;
}

class StatisticsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        main = &game.start();
        window = game.windows().statistics.get();
        // Standard 12.05 points, Continuous 12.50, Shifter 13.50, MegaShift none.
        const int32_t games[] = {3, 1, 7, 0};
        // Averages and high scores are held in hundredths of a point: 1205 shows as 12.05, and a
        // high score of 4599 shows as 45, its fraction dropped.
        const int32_t averages[] = {1205, 1250, 1350, 0};
        const int32_t highs[] = {1200, 4599, 90000, 0};
        for (const int32_t style : EveryStyle()) {
            Edit(*main, [&](GameState& s) {
                s.statistics[style].gamesPlayed = games[style - 1];
                s.statistics[style].averageScore = averages[style - 1];
                s.statistics[style].highScore = highs[style - 1];
            });
        }
    }

    void Open(bool decimals) {
        // The option is set before the action is triggered, because the cells are filled on
        // opening and a later change would not reach them.
        Edit(*main, [&](GameState& s) { s.preferences.decimalAverages = decimals ? 1 : 0; });
        main->statisticsAction()->trigger();
        // A failed ASSERT here leaves only Open; the calling test carries on with its next line.
        ASSERT_TRUE(window->isVisible());
    }

    GameWindows game;
    MainWindow* main = nullptr;
    // Both pointers only borrow: the dialog belongs to the windows held by game.
    StatisticsDialog* window = nullptr;
};

TEST_F(StatisticsWindow, ShowsEachStyleWithAndWithoutDecimals) {
    Open(true);
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(Row(window, 1), (QStringList{"3", "12.05", "12"}));
    EXPECT_EQ(Row(window, 2), (QStringList{"1", "12.50", "45"}));
    EXPECT_EQ(Row(window, 3), (QStringList{"7", "13.50", "900"}));
    // With decimals on, an average of zero reads "0.0", not "0.00".
    EXPECT_EQ(Row(window, 4), (QStringList{"0", "0.0", "0"}));
    window->close();
    EXPECT_TRUE(main->isEnabled());

    // Every opening fills the cells afresh, with the option as it is now.
    Open(false);
    EXPECT_EQ(Row(window, 1), (QStringList{"3", "12", "12"}));
    // Without decimals a half goes to the even neighbour: 12.50 becomes 12 here, while 13.50
    // becomes 14 in the next row.
    EXPECT_EQ(Row(window, 2), (QStringList{"1", "12", "45"}));
    EXPECT_EQ(Row(window, 3), (QStringList{"7", "14", "900"}));
    EXPECT_EQ(Row(window, 4), (QStringList{"0", "0", "0"}));
}

// A screen reader finds the window's figures as a table, a row for each
// style that opens with its name and a column under each heading, and moves
// through it with the arrow keys; the figures are those after a reset.
// Without a screen reader the table never takes the keys.
TEST_F(StatisticsWindow, AScreenReaderMovesThroughTheFiguresAsATable) {
    auto* table = window->findChild<QWidget*>("figuresTable");
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(table);
    ASSERT_EQ(read->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = read->tableInterface();
    ASSERT_NE(grid, nullptr);
    // A cell as heard: its column's heading, if it has one, and its text.
    auto cell = [&](int row, int column) {
        QAccessibleInterface* c = grid->cellAt(row, column);
        // The first column holds the style names and has no heading, so its cells are heard bare,
        // as "Standard", and the others as "Games: 3".
        const QList<QAccessibleInterface*> heading = c->tableCellInterface()->columnHeaderCells();
        return (heading.isEmpty() ? "" : heading.front()->text(QAccessible::Name) + ": ") +
               c->text(QAccessible::Name);
    };
    auto focused = [&] {
        // No cell has the focus while the table lacks it; the null child then becomes an empty
        // string.
        QAccessibleInterface* c = read->focusChild();
        return c ? cell(c->tableCellInterface()->rowIndex(), c->tableCellInterface()->columnIndex())
                 : QString();
    };

    Open(true);
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(read->childCount(), 16) << "the cells alone, not a label more";
    EXPECT_EQ(cell(0, 0), "Standard");
    EXPECT_EQ(cell(0, 1), "Games: 3");
    EXPECT_EQ(cell(1, 2), "Average: 12.50");
    EXPECT_EQ(cell(2, 3), "High: 900");
    EXPECT_EQ(cell(3, 0), "Megashift");
    EXPECT_EQ(grid->columnDescription(2), "Average");
    EXPECT_FALSE(table->hasFocus()) << "no screen reader: the keys stay where they were";
    EXPECT_EQ(focused(), "");
    window->close();

    {
        // Declared in its own block, so the simulated reader ends with the block.
        ScreenReaderOn reader;
        Open(true);
        // A widget has the keyboard focus only in an active window, so activation is awaited
        // first, then the focus itself, for up to two seconds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }, 2000));
        EXPECT_EQ(focused(), "Standard");
        // Each step starts from the cell the last one reached. From Standard, Down and Right lead
        // to Continuous's games, End to its last column; Right there, and Up or Left at the first
        // cell, stay put instead of wrapping round.
        const struct {
            Qt::Key key;
            const char* now;
        } steps[] = {
            {Qt::Key_Down, "Continuous"}, {Qt::Key_Right, "Games: 1"}, {Qt::Key_End, "High: 45"},
            {Qt::Key_Right, "High: 45"},  {Qt::Key_Down, "High: 900"}, {Qt::Key_Home, "Shifter"},
            {Qt::Key_Up, "Continuous"},   {Qt::Key_Up, "Standard"},    {Qt::Key_Up, "Standard"},
            {Qt::Key_Left, "Standard"},
        };
        for (const auto& step : steps) {
            QTest::keyClick(table, step.key);
            EXPECT_EQ(focused(), step.now) << QKeySequence(step.key).toString().toStdString();
        }
        game.boxes.answers = {true};
        QTest::mouseClick(Button(window, "resetButton"), Qt::LeftButton);
        // Reset has closed the window, so it must be opened again before its cells are read and
        // Esc is tried.
        Open(true);
        EXPECT_EQ(cell(2, 3), "High: 0");
        // Esc still closes the window.
        QTest::keyClick(table, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(StatisticsWindow, ResetOnYesClearsTheStatisticsAndSavesThemAtOnce) {
    Edit(*main, [&](GameState& s) {
        s.preferences.playSounds = 0; // options must survive
        s.preferences.nextStyle = 3;
    });
    // Copied after the options are edited, so the comparisons below would catch a reset that put
    // them back to defaults.
    const GameState before = main->State();
    Open(true);
    game.boxes.answers = {true};
    QTest::mouseClick(Button(window, "resetButton"), Qt::LeftButton);

    EXPECT_EQ(game.boxes.questions, QStringList{ResetQuestion});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(main->isEnabled());
    for (const int32_t style : EveryStyle())
        EXPECT_EQ(Row(window, style), (QStringList{"0", "0.0", "0"})) << style;
    EXPECT_EQ(main->State().statistics, Statistics{});
    EXPECT_EQ(main->State().preferences, before.preferences);
    EXPECT_EQ(main->State().game, before.game);

    // The main window is still open here, so the file's zeros come from the reset itself and not
    // from a save on closing.
    EXPECT_EQ(StatisticsOnDisk(game.scratch.savedGame()), Statistics{});

    // Reopened, the window shows what the reset wrote.
    Open(true);
    for (const int32_t style : EveryStyle())
        EXPECT_EQ(Row(window, style), (QStringList{"0", "0.0", "0"})) << style;
}

TEST_F(StatisticsWindow, ResetOnNoKeepsTheStatisticsAndClosesAllTheSame) {
    const GameState before = main->State();
    Open(true);
    game.boxes.answers = {false};
    QTest::mouseClick(Button(window, "resetButton"), Qt::LeftButton);

    EXPECT_EQ(game.boxes.questions, QStringList{ResetQuestion});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(main->State().statistics, before.statistics);
    EXPECT_EQ(main->State().preferences, before.preferences);
    EXPECT_EQ(main->State().game, before.game);
    // The decimals remain too, so the cells were left as they stood when the window opened.
    EXPECT_EQ(Row(window, 1), (QStringList{"3", "12.05", "12"}));
}

TEST_F(StatisticsWindow, EnterPressesTheFocusedButtonAndEscClosesFromEither) {
    Open(true);
    QTest::keyClick(Button(window, "closeButton"), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(game.boxes.questions.isEmpty());

    Open(true);
    game.boxes.answers = {false};
    Button(window, "resetButton")->setFocus();
    QTest::keyClick(Button(window, "resetButton"), Qt::Key_Return);
    // Either button closes the window, so the question is what shows that Return pressed Reset and
    // not Close.
    EXPECT_EQ(game.boxes.questions, QStringList{ResetQuestion});
    EXPECT_FALSE(window->isVisible());

    for (const char* focused : {"closeButton", "resetButton"}) {
        Open(true);
        QTest::keyClick(Button(window, focused), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << focused;
        EXPECT_TRUE(main->isEnabled()) << focused;
    }
    // The one question is from the Return on Reset above; Esc asked nothing, even with Reset as
    // its target.
    EXPECT_EQ(game.boxes.questions.size(), 1);

    Open(true);
    CloseByTitleBar(window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(main->isEnabled());
}

} // namespace
