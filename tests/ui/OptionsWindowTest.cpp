// The Options window: what it shows, and that every way of closing it stores
// what it shows.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "GameWindows.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// The five switches, top to bottom.
const char* const BoxNames[] = {"soundsBox", "confirmBox", "decimalsBox", "burstsBox", "guestBox"};

// The lookup goes by object name through the whole window and gives null when no check box has
// that name. Callers use the result at once, so the names here must match the dialog's.
QCheckBox* Box(QWidget* window, const char* name) {
    return window->findChild<QCheckBox*>(name);
}
QComboBox* StyleList(QWidget* window) {
    return window->findChild<QComboBox*>("styleList");
}
QPushButton* Ok(QWidget* window) {
    return window->findChild<QPushButton*>("closeButton");
}

// GoogleTest builds a new fixture for each test, so settings changed in one test do not reach the
// next. Within a test the same dialog object is closed and opened again.
class OptionsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        main = &game.start();
        window = game.windows().options.get();
        ResetSettings();
    }

    // The switches start as 1, 0, 1, 0, 0, a mix of on and off, so toggling each one gives 0, 1,
    // 0, 1, 1 and no expected value equals its start.
    void ResetSettings() {
        // Sounds on, confirmation off, decimals on, bursts off, no guests, MegaShift next.
        Edit(*main, [&](GameState& s) {
            s.preferences.playSounds = 1;
            s.preferences.confirmEndGame = 0;
            s.preferences.decimalAverages = 1;
            s.preferences.displayBursts = 0;
            s.preferences.guestMode = 0;
            // Cleared on its own, because turning guest mode off does not end a guest game already
            // on the board.
            s.game.guest = 0;
            // The next style and the current one differ, so a window that showed or stored the
            // wrong one of the two would be noticed.
            s.preferences.nextStyle = MegaShift;
            s.game.style = Standard;
        });
    }

    // The checks after the trigger need it to return while the window is still open. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void Open() {
        main->optionsAction()->trigger();
        ASSERT_TRUE(window->isVisible());
        ASSERT_FALSE(main->isEnabled());
    }

    // The two raw pointers below lead into this object and are set in SetUp; nothing here deletes
    // them.
    GameWindows game;
    MainWindow* main = nullptr;
    OptionsDialog* window = nullptr;
};

TEST_F(OptionsWindow, ShowsTheSettingsAndStoresThemUnchangedWhenUntouched) {
    // A copy by value, so that the comparisons at the end are with the state before the window
    // opened.
    const GameState before = main->State();
    Open();
    EXPECT_TRUE(Box(window, "soundsBox")->isChecked());
    EXPECT_FALSE(Box(window, "confirmBox")->isChecked());
    EXPECT_TRUE(Box(window, "decimalsBox")->isChecked());
    EXPECT_FALSE(Box(window, "burstsBox")->isChecked());
    EXPECT_FALSE(Box(window, "guestBox")->isChecked());
    EXPECT_EQ(StyleList(window)->currentText(), "MegaShift");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(StyleList(window));
    const auto labels = list->relations(QAccessible::Label);
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Game style:");
    // The current style is heard as the list takes the focus: it is the
    // list's value and its text.
    auto heard = [&] {
        // A list without a text interface gives an empty string, which fails the comparison
        // instead of crashing the test.
        QAccessibleTextInterface* text = list->textInterface();
        return std::make_pair(list->text(QAccessible::Value),
                              text ? text->text(0, text->characterCount()) : QString());
    };
    EXPECT_EQ(heard(), std::make_pair(QString("MegaShift"), QString("MegaShift")));
    EXPECT_EQ(list->text(QAccessible::Description), "Applies to the next game");
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->childCount(), 1) << "the list that drops down";
    // Up moves from MegaShift to Shifter, and Down below moves back. The list must end where it
    // began, or the preferences could not compare equal after closing.
    QTest::keyClick(StyleList(window), Qt::Key_Up);
    EXPECT_EQ(heard(), std::make_pair(QString("Shifter"), QString("Shifter")));
    QTest::keyClick(StyleList(window), Qt::Key_Down);
    // keyClick sends the key to the widget it is given without moving the focus, so this still
    // tells where the focus was put on opening.
    EXPECT_EQ(window->focusWidget(), Ok(window));
    QTest::mouseClick(Ok(window), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(main->State().preferences, before.preferences);
    EXPECT_EQ(main->State().statistics, before.statistics);
    EXPECT_EQ(main->State().game, before.game);
}

TEST_F(OptionsWindow, EveryWayOfClosingStoresTheChanges) {
    struct Way {
        const char* name;
        std::function<void(OptionsDialog*)> close;
    };
    // Returns the closing step for one control. The name is captured by value, since the parameter
    // is gone when the step runs; the literal it points to lives on.
    auto esc = [](const char* control) {
        return [control](OptionsDialog* w) {
            QWidget* focus = w->findChild<QWidget*>(control);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
        };
    };
    const Way ways[] = {
        {"OK clicked", [](OptionsDialog* w) { QTest::mouseClick(Ok(w), Qt::LeftButton); }},
        {"Enter on OK", [](OptionsDialog* w) { QTest::keyClick(Ok(w), Qt::Key_Return); }},
        {"Enter on a check box",
         [](OptionsDialog* w) { QTest::keyClick(Box(w, "confirmBox"), Qt::Key_Return); }},
        {"Enter on the style list",
         [](OptionsDialog* w) { QTest::keyClick(StyleList(w), Qt::Key_Return); }},
        {"Esc on OK", esc("closeButton")},
        {"Esc on Play Sounds", esc("soundsBox")},
        {"Esc on Confirm End Game", esc("confirmBox")},
        {"Esc on Display Decimal Averages", esc("decimalsBox")},
        {"Esc on Display Bursts", esc("burstsBox")},
        {"Esc on Guest Mode", esc("guestBox")},
        {"Esc on the style list", esc("styleList")},
        {"title bar", [](OptionsDialog* w) { CloseByTitleBar(w); }},
    };
    for (const Way& way : ways) {
        // Each round needs the same start. Without this, the second round would toggle 0, 1, 0, 1,
        // 1 back to 1, 0, 1, 0, 0 and fail.
        ResetSettings();
        Open();
        for (const char* name : BoxNames)
            Box(window, name)->toggle();
        // Index 1 is Continuous, which is neither the next style set by the reset nor the style on
        // the board.
        StyleList(window)->setCurrentIndex(1);
        way.close(window);

        EXPECT_FALSE(window->isVisible()) << way.name;
        EXPECT_TRUE(main->isEnabled()) << way.name;
        EXPECT_EQ(main->State().preferences.playSounds, 0) << way.name;
        EXPECT_EQ(main->State().preferences.confirmEndGame, 1) << way.name;
        EXPECT_EQ(main->State().preferences.decimalAverages, 0) << way.name;
        EXPECT_EQ(main->State().preferences.displayBursts, 1) << way.name;
        EXPECT_EQ(main->State().preferences.guestMode, 1) << way.name;
        // Storing guest mode as on also marks the running game as a guest game, though only the
        // preference was switched.
        EXPECT_EQ(main->State().game.guest, 1) << way.name;
        EXPECT_EQ(main->State().preferences.nextStyle, Continuous) << way.name;
        // The game on the board keeps its style until the next New Game.
        EXPECT_EQ(main->State().game.style, Standard) << way.name;
    }
}

// Ended with the window open, the program saves what the window shows.
TEST_F(OptionsWindow, EndingTheProgramStoresTheChangesFirst) {
    Open();
    Box(window, "soundsBox")->toggle();
    StyleList(window)->setCurrentIndex(2);
    // The main window is closed while the dialog is still open, so the dialog's changes have to
    // reach the state before the file is written.
    CloseByTitleBar(main);

    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(main->isVisible());
    // Read back from disk, because the state in memory could be right even if the file had been
    // written too early.
    QFile file(game.scratch.savedGame());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Must hold before the bytes at 171 and 173 are read.
    ASSERT_EQ(saved.size(), 296);
    // Only the lowest bit is compared; the other bits of this byte are left out of the check.
    EXPECT_EQ(saved[171] & 1, 0) << "Play Sounds off";
    EXPECT_EQ(saved[173], Shifter);
}

TEST_F(OptionsWindow, GuestModeMakesAGuestGameAtOnceButClearingWaitsForTheNextGame) {
    Open();
    Box(window, "guestBox")->setChecked(true);
    window->close();
    EXPECT_EQ(main->State().preferences.guestMode, 1);
    EXPECT_EQ(main->State().game.guest, 1);

    // This second opening starts with both the preference and the game's guest mark at 1; only the
    // preference goes back to 0.
    Open();
    EXPECT_TRUE(Box(window, "guestBox")->isChecked());
    Box(window, "guestBox")->setChecked(false);
    window->close();
    EXPECT_EQ(main->State().preferences.guestMode, 0);
    EXPECT_EQ(main->State().game.guest, 1);

    // The box shows the option as last chosen, not the guest game on the board.
    Open();
    EXPECT_FALSE(Box(window, "guestBox")->isChecked());
    window->close();
    EXPECT_EQ(main->State().game.guest, 1);
}

TEST_F(OptionsWindow, AStyleOutsideTheListSelectsNothingAndStoresNoStyle) {
    for (int32_t stored : {0, 5, -1}) {
        // Written straight into the state, since the list offers no entry for these values.
        Edit(*main, [&](GameState& s) { s.preferences.nextStyle = stored; });
        Open();
        EXPECT_EQ(StyleList(window)->currentIndex(), -1) << stored;
        window->close();
        // With nothing selected, closing stores 0 whatever was there before: 5 and -1 both become
        // 0, and 0 stays.
        EXPECT_EQ(main->State().preferences.nextStyle, 0) << stored;
    }
}

} // namespace
