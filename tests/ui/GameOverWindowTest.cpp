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

// findChild gives null for an unknown name, and the tests use the result at once, so these names
// must match the window's object names.
QLabel* Label(QWidget* window, const char* name) {
    return window->findChild<QLabel*>(name);
}
QPushButton* NewGameButton(QWidget* window) {
    return window->findChild<QPushButton*>("closeButton");
}

// The average and the games are filled in for a guest game too, so the dashes expected there must
// come from the window and not from the report.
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
        // The cue goes through the session, which answers by the sound preference of that moment.
        // The hand-off therefore has to be built after any edit of playSounds. The last text
        // becomes the window's accessible description.
        return {report, main->Session().Heard(GameOverCue(report)), "Totals"};
    }

    void SetUp() override {
        main = &game.start();
        window = game.windows().gameOver.get();
        // The confirmation is on, so a missing question in the closing tests means that none was
        // due, not that questions were off. Both styles are Standard, so the finished game is
        // counted in the statistics the tests read.
        Edit(*main, [&](GameState& s) {
            s.preferences.playSounds = 1;
            s.preferences.confirmEndGame = 1;
            s.game.style = Standard;
            s.preferences.nextStyle = Standard;
        });
    }

    // A game ends: the window opens as the end of a game opens it.
    void EndGame(bool guest, bool highScore) {
        Edit(*main, [&](GameState& s) {
            s.game.guest = guest ? 1 : 0;
            s.preferences.guestMode = guest ? 1 : 0;
        });
        // Closing an earlier window plays the cue of the next game; it is cleared so that the list
        // holds only what follows.
        game.cues.played.clear();
        window->Open(HandOff(guest, highScore));
        // A failed ASSERT leaves EndGame but not the test that called it.
        ASSERT_TRUE(window->isVisible());
        ASSERT_FALSE(main->isEnabled());
    }

    GameWindows game;
    // Both pointers lead into what game holds, and one window serves all the games a test ends.
    MainWindow* main = nullptr;
    GameOverDialog* window = nullptr;
};

TEST_F(GameOverWindow, ShowsTheGameAndTheStyleInNormalText) {
    EndGame(false, true);
    EXPECT_EQ(window->windowTitle(), "High Score!");
    EXPECT_EQ(window->accessibleDescription(), "Totals") << "a screen reader's words";
    // The whole list is compared: a high score plays its own cue in place of the ordinary one, not
    // after it.
    EXPECT_EQ(game.cues.played, QStringList{"HiScore"});
    const std::pair<const char*, QString> figures[] = {{"scoreLabel", "112"},
                                                       {"bonusLabel", "40"},
                                                       {"totalLabel", "152"},
                                                       {"averageLabel", "11.66"},
                                                       {"gamesLabel", "3"}};
    for (const auto& [name, value] : figures) {
        EXPECT_EQ(Label(window, name)->text(), value) << name;
        EXPECT_TRUE(Label(window, name)->isEnabled()) << name;
    }
    EXPECT_TRUE(Label(window, "averageCaption")->isEnabled());
    EXPECT_TRUE(Label(window, "gamesCaption")->isEnabled());
    // The button has the focus from the start, so Enter goes straight to it.
    EXPECT_EQ(window->focusWidget(), NewGameButton(window));
}

TEST_F(GameOverWindow, AGuestGameGreysTheStyleFiguresAndTheNextGameRestoresThem) {
    // The ordinary game comes first, so the guest game has to replace figures already on show in
    // the same window.
    EndGame(false, false);
    window->close();

    EndGame(true, false);
    EXPECT_EQ(window->windowTitle(), "Game Over!");
    // value(0) gives an empty string when nothing was played, so the check fails instead of
    // reading past the list.
    EXPECT_EQ(game.cues.played.value(0), "GameOver");
    EXPECT_EQ(Label(window, "scoreLabel")->text(), "112");
    EXPECT_EQ(Label(window, "totalLabel")->text(), "152");
    for (const char* name : {"averageLabel", "gamesLabel"}) {
        EXPECT_EQ(Label(window, name)->text(), "---") << name;
        EXPECT_FALSE(Label(window, name)->isEnabled()) << name;
    }
    EXPECT_FALSE(Label(window, "averageCaption")->isEnabled());
    EXPECT_FALSE(Label(window, "gamesCaption")->isEnabled());
    EXPECT_TRUE(Label(window, "totalLabel")->isEnabled());
    window->close();

    // The third game shows that neither the dashes nor the greying stay behind from the guest
    // game.
    EndGame(false, false);
    EXPECT_EQ(Label(window, "averageLabel")->text(), "11.66");
    EXPECT_EQ(Label(window, "gamesLabel")->text(), "3");
    for (const char* name : {"averageLabel", "gamesLabel", "averageCaption", "gamesCaption"})
        EXPECT_TRUE(Label(window, name)->isEnabled()) << name;
}

TEST_F(GameOverWindow, IsSilentWithoutSounds) {
    // Edited before HandOff is called below, because the cue is settled there.
    Edit(*main, [&](GameState& s) { s.preferences.playSounds = 0; });
    game.cues.played.clear();
    window->Open(HandOff(false, true));
    EXPECT_TRUE(game.cues.played.isEmpty());
}

TEST_F(GameOverWindow, EveryWayOfClosingBeginsTheNextGameWithoutAQuestion) {
    struct Way {
        const char* name;
        std::function<void(GameOverDialog*)> close;
    };
    const Way ways[] = {
        {"New Game clicked",
         [](GameOverDialog* w) { QTest::mouseClick(NewGameButton(w), Qt::LeftButton); }},
        {"Enter", [](GameOverDialog* w) { QTest::keyClick(NewGameButton(w), Qt::Key_Return); }},
        {"Esc", [](GameOverDialog* w) { QTest::keyClick(NewGameButton(w), Qt::Key_Escape); }},
        {"title bar",
         [](GameOverDialog* w) {
             // The event goes to the native window behind the dialog, as a close from the title
             // bar does, and not to the widget itself. That handle exists because EndGame has
             // shown the window.
             QCloseEvent close;
             QApplication::sendEvent(w->windowHandle(), &close);
         }},
    };
    for (const Way& way : ways) {
        // Each way of closing counts a game, so the figure is set back to 2 for every turn;
        // otherwise the second turn would end at 4.
        Edit(*main, [&](GameState& s) {
            s.statistics[Standard].gamesPlayed = 2;
            s.game.inProgress = 1;
        });
        EndGame(false, false);
        way.close(window);

        EXPECT_FALSE(window->isVisible()) << way.name;
        EXPECT_TRUE(main->isEnabled()) << way.name;
        EXPECT_TRUE(game.boxes.questions.isEmpty()) << way.name;
        // The finished game is counted and a new one is under way.
        EXPECT_EQ(main->State().statistics[Standard].gamesPlayed, 3) << way.name;
        EXPECT_EQ(main->State().game.inProgress, 1) << way.name;
        // One cue for the end and one for the new game, in this order; a second start would add
        // another.
        EXPECT_EQ(game.cues.played, (QStringList{"GameOver", "NewGame"})) << way.name;
    }
}

TEST_F(GameOverWindow, ClosingAHiddenWindowAgainStartsNoSecondGame) {
    Edit(*main, [&](GameState& s) { s.statistics[Standard].gamesPlayed = 2; });
    EndGame(false, false);
    window->close();
    // The window is already hidden here, so this close and the reject after it must not count as
    // leaving another game: the figure stays at 3 rather than reaching 4 or 5.
    window->close();
    window->reject();
    EXPECT_EQ(main->State().statistics[Standard].gamesPlayed, 3);
}

} // namespace
