// The Game Over window: its texts, the greying in a guest game, its cue, and
// that closing it in any way begins the next game.
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "EndOfGame.h"
#include "GameWindows.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

QLabel* Label(QWidget* window, int number) {
    return window->findChild<QLabel*>(QString("Label%1").arg(number));
}
QPushButton* NewGameButton(QWidget* window) {
    return window->findChild<QPushButton*>("Button1");
}

GameOverReport Report(bool guest, bool highScore) {
    GameOverReport report;
    report.ScoreText = "112";
    report.BonusText = "40";
    report.TotalText = "152";
    report.AverageText = "11.66";
    report.GamesText = "3";
    report.GuestGame = guest;
    report.HighScore = highScore;
    return report;
}

class GameOverWindow : public ::testing::Test {
protected:
    // The finished game as the game hands it to the window.
    GameOverHandOff HandOff(bool guest, bool highScore) {
        const GameOverReport report = Report(guest, highScore);
        return {report, main->Driver().Heard(GameOverCue(report))};
    }

    void SetUp() override {
        main = &game.start();
        window = game.windows().Form4.get();
        main->GameVars(PlaySounds) = 1;
        main->GameVars(ConfirmEndGame) = 1;
        main->GameVars(CurrentStyle) = Standard;
        main->GameVars(NextStyle) = Standard;
    }

    // A game ends: the window opens as the end of a game opens it.
    void EndGame(bool guest, bool highScore) {
        main->GameVars(GuestGame) = guest ? 1 : 0;
        main->GameVars(GuestMode) = guest ? 1 : 0;
        game.cues.played.clear();
        window->Open(HandOff(guest, highScore));
        ASSERT_TRUE(window->isVisible());
        ASSERT_FALSE(main->isEnabled());
    }

    GameWindows game;
    TForm1* main = nullptr;
    TForm4* window = nullptr;
};

TEST_F(GameOverWindow, ShowsTheGameAndTheStyleInNormalText) {
    EndGame(false, true);
    EXPECT_EQ(window->windowTitle(), "High Score!");
    EXPECT_EQ(game.cues.played, QStringList{"HiScore"});
    const QStringList values = {"112", "40", "152", "11.66", "3"};
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(Label(window, number)->text(), values[number - 1]) << number;
        EXPECT_TRUE(Label(window, number)->isEnabled()) << number;
    }
    EXPECT_TRUE(Label(window, 9)->isEnabled());
    EXPECT_TRUE(Label(window, 10)->isEnabled());
    EXPECT_EQ(window->focusWidget(), NewGameButton(window));
}

TEST_F(GameOverWindow, AGuestGameGreysTheStyleFiguresAndTheNextGameRestoresThem) {
    EndGame(false, false);
    window->close();

    EndGame(true, false);
    EXPECT_EQ(window->windowTitle(), "Game Over!");
    EXPECT_EQ(game.cues.played.value(0), "GameOver");
    EXPECT_EQ(Label(window, 1)->text(), "112");
    EXPECT_EQ(Label(window, 3)->text(), "152");
    for (int number : {4, 5}) {
        EXPECT_EQ(Label(window, number)->text(), "---") << number;
        EXPECT_FALSE(Label(window, number)->isEnabled()) << number;
    }
    EXPECT_FALSE(Label(window, 9)->isEnabled());
    EXPECT_FALSE(Label(window, 10)->isEnabled());
    EXPECT_TRUE(Label(window, 3)->isEnabled());
    window->close();

    EndGame(false, false);
    EXPECT_EQ(Label(window, 4)->text(), "11.66");
    EXPECT_EQ(Label(window, 5)->text(), "3");
    for (int number : {4, 5, 9, 10})
        EXPECT_TRUE(Label(window, number)->isEnabled()) << number;
}

TEST_F(GameOverWindow, IsSilentWithoutSounds) {
    main->GameVars(PlaySounds) = 0;
    game.cues.played.clear();
    window->Open(HandOff(false, true));
    EXPECT_TRUE(game.cues.played.isEmpty());
}

TEST_F(GameOverWindow, EveryWayOfClosingBeginsTheNextGameWithoutAQuestion) {
    struct Way {
        const char* name;
        std::function<void(TForm4*)> close;
    };
    const Way ways[] = {
        {"New Game clicked",
         [](TForm4* w) { QTest::mouseClick(NewGameButton(w), Qt::LeftButton); }},
        {"Enter", [](TForm4* w) { QTest::keyClick(NewGameButton(w), Qt::Key_Return); }},
        {"Esc", [](TForm4* w) { QTest::keyClick(NewGameButton(w), Qt::Key_Escape); }},
        {"title bar",
         [](TForm4* w) {
             QCloseEvent close;
             QApplication::sendEvent(w->windowHandle(), &close);
         }},
    };
    for (const Way& way : ways) {
        main->GameVars(GamesPlayed(Standard)) = 2;
        main->GameVars(GameInProgress) = 1;
        EndGame(false, false);
        way.close(window);

        EXPECT_FALSE(window->isVisible()) << way.name;
        EXPECT_TRUE(main->isEnabled()) << way.name;
        EXPECT_TRUE(game.boxes.questions.isEmpty()) << way.name;
        // The finished game is counted and a new one is under way.
        EXPECT_EQ(main->GameVars(GamesPlayed(Standard)), 3) << way.name;
        EXPECT_EQ(main->GameVars(GameInProgress), 1) << way.name;
        EXPECT_EQ(game.cues.played, (QStringList{"GameOver", "NewGame"})) << way.name;
    }
}

TEST_F(GameOverWindow, ClosingAHiddenWindowAgainStartsNoSecondGame) {
    main->GameVars(GamesPlayed(Standard)) = 2;
    EndGame(false, false);
    window->close();
    window->close();
    window->reject();
    EXPECT_EQ(main->GameVars(GamesPlayed(Standard)), 3);
}

} // namespace
