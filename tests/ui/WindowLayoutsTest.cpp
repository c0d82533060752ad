// The secondary windows as laid out: client sizes, captions, frames, tab
// order, default buttons, and no text cut off.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "GameWindows.h"
#include "ProgramVersion.h"
#include "TextFit.h"

using namespace fizzlebead::testing;

namespace {

// The controls that Tab visits, in order, starting from the first.
QStringList TabOrder(QWidget* first) {
    QStringList order;
    QWidget* widget = first;
    // The focus chain is a ring that leads back to its start, so the loop tests after stepping;
    // testing first would stop at once with an empty list.
    do {
        // Tests one bit, since policies such as Qt::StrongFocus combine Tab with other ways to
        // gain focus. Hidden or disabled controls are not filtered out.
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return order;
}

TEST(SecondaryWindowLayouts, MatchTheirDesign) {
    GameWindows game;
    game.start();
    FizzlebeadWindows& w = game.windows();
    struct Expected {
        QWidget* window;
        const char* title;
        QSize client;
        QStringList tabOrder;
    };
    // Each tab order begins with closeButton because the walk below starts there. The lists are
    // compared exactly, so a new control that takes Tab needs its name added at the right place.
    const Expected windows[] = {
        {w.statistics.get(), "Statistics", {216, 143}, {"closeButton", "resetButton"}},
        {w.options.get(),
         "Options",
         {168, 178},
         {"closeButton", "soundsBox", "confirmBox", "decimalsBox", "burstsBox", "guestBox",
          "styleList"}},
        {w.gameOver.get(), "Game Over!", {168, 146}, {"closeButton"}},
        {w.about.get(), "Fizzlebead - About", {248, 294}, {"closeButton"}},
        {w.manual.get(), "Fizzlebead - Manual", {248, 294}, {"closeButton", "textView"}},
        {w.versionHistory.get(),
         "Fizzlebead - Version History",
         {248, 294},
         {"closeButton", "textView"}},
    };
    for (const Expected& e : windows) {
        EXPECT_EQ(e.window->windowTitle(), e.title);
        EXPECT_EQ(e.window->size(), e.client) << e.title;
        // Equal minimum and maximum sizes keep the user from resizing the window.
        EXPECT_EQ(e.window->minimumSize(), e.window->maximumSize()) << e.title;
        const Qt::WindowFlags flags = e.window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << e.title;
        // The masked value is zero only if none of the three hints is set, so a single one fails
        // the check.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowContextHelpButtonHint))
            << e.title;
        // After start() all six windows exist with their final layout, but none may be on screen
        // yet.
        EXPECT_FALSE(e.window->isVisible()) << e.title;

        auto* ok = e.window->findChild<QPushButton*>("closeButton");
        EXPECT_TRUE(ok->isDefault()) << e.title;
        EXPECT_EQ(TabOrder(ok), e.tabOrder) << e.title;
        ExpectNoTextCut(e.window, e.title);
    }
    EXPECT_EQ(w.options->findChild<QComboBox*>("styleList")->count(), 4);
    EXPECT_EQ(w.statistics->findChild<QLabel*>("megaShiftName")->text(), "Megashift");
    EXPECT_EQ(w.about->findChild<QLabel*>("versionLabel")->text(),
              QStringLiteral("Version: ") + fizzlebead::ProgramVersion);
    // The indent of each paragraph is part of the label's own text, as three leading spaces.
    for (const char* paragraph :
         {"originText", "authorsText", "copyingText", "rulesText", "reportsText"})
        EXPECT_TRUE(w.about->findChild<QLabel*>(paragraph)->text().startsWith("   ")) << paragraph;
}

TEST(SecondaryWindowLayouts, ValuesFitTheirCells) {
    GameWindows game;
    MainWindow& main = game.start();
    // The largest figures a style can show.
    for (const int32_t style : fizzlebead::EveryStyle()) {
        // Every style gets these figures before the window is opened, so the check does not depend
        // on which style it shows.
        fizzlebead::testing::Edit(main, [&](fizzlebead::GameState& s) {
            s.statistics[style].gamesPlayed = 99999;
            s.statistics[style].averageScore = 999999;
            s.statistics[style].highScore = 6553500;
        });
    }
    main.statisticsAction()->trigger();
    ExpectNoTextCut(game.windows().statistics.get(), "Statistics");
}

} // namespace
