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
    do {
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
    const Expected windows[] = {
        {w.Form2.get(), "Statistics", {216, 143}, {"Button1", "Button2"}},
        {w.Form3.get(),
         "Options",
         {168, 178},
         {"Button1", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "ComboBox1"}},
        {w.Form4.get(), "Game Over!", {168, 146}, {"Button1"}},
        {w.Form5.get(), "Fizzlebead - About", {248, 294}, {"Button1"}},
        {w.Form6.get(), "Fizzlebead - Manual", {248, 294}, {"Button1", "Memo1"}},
        {w.Form7.get(), "Fizzlebead - Version History", {248, 294}, {"Button1", "Memo1"}},
    };
    for (const Expected& e : windows) {
        EXPECT_EQ(e.window->windowTitle(), e.title);
        EXPECT_EQ(e.window->size(), e.client) << e.title;
        EXPECT_EQ(e.window->minimumSize(), e.window->maximumSize()) << e.title;
        const Qt::WindowFlags flags = e.window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << e.title;
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowContextHelpButtonHint))
            << e.title;
        EXPECT_FALSE(e.window->isVisible()) << e.title;

        auto* ok = e.window->findChild<QPushButton*>("Button1");
        EXPECT_TRUE(ok->isDefault()) << e.title;
        EXPECT_EQ(TabOrder(ok), e.tabOrder) << e.title;
        ExpectNoTextCut(e.window, e.title);
    }
    EXPECT_EQ(w.Form3->findChild<QComboBox*>("ComboBox1")->count(), 4);
    EXPECT_EQ(w.Form2->findChild<QLabel*>("Label16")->text(), "Megashift");
    EXPECT_EQ(w.Form5->findChild<QLabel*>("Label2")->text(),
              QStringLiteral("Version: ") + fizzlebead::ProgramVersion);
    for (const char* paragraph : {"Label4", "Label5", "Label6", "Label8", "Label9"})
        EXPECT_TRUE(w.Form5->findChild<QLabel*>(paragraph)->text().startsWith("   ")) << paragraph;
}

TEST(SecondaryWindowLayouts, ValuesFitTheirCells) {
    GameWindows game;
    TForm1& main = game.start();
    // The largest figures a style can show.
    for (int style = 1; style <= 4; ++style) {
        main.GameVars(fizzlebead::GamesPlayed(style)) = 99999;
        main.GameVars(fizzlebead::AverageScore(style)) = 999999;
        main.GameVars(fizzlebead::HighScore(style)) = 6553500;
    }
    main.Statistics1->trigger();
    ExpectNoTextCut(game.windows().Form2.get(), "Statistics");
}

} // namespace
