// About, Manual and Version History take the main window's place, give it
// back on closing, and let the menu shortcuts through; the dialog windows
// are centred over the main window and hold the shortcuts back.
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <gtest/gtest.h>

#include "GameWindows.h"
#include "WindowPatterns.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

QPushButton* Ok(QWidget* window) {
    return window->findChild<QPushButton*>("closeButton");
}
QPlainTextEdit* Memo(QWidget* window) {
    return window->findChild<QPlainTextEdit*>("textView");
}

TEST(CentreOverMain, TruncatesEachHalfDifferenceTowardZero) {
    struct Case {
        QRect main;
        QSize outer;
        QPoint expected;
    };
    const Case cases[] = {
        // 7 pixels wider, left 101: 97.5 -> 97; left -101: -104.5 -> -104.
        {QRect(101, 20, 254, 314), QSize(261, 314), QPoint(97, 20)},
        {QRect(-101, 20, 254, 314), QSize(261, 314), QPoint(-104, 20)},
        // An odd height difference, above and below the screen's top.
        {QRect(0, 149, 254, 314), QSize(174, 171), QPoint(40, 220)},
        {QRect(0, -149, 254, 314), QSize(174, 171), QPoint(40, -77)},
        // A window the main window's size lands on it; a larger one may go off screen.
        {QRect(212, 149, 254, 314), QSize(254, 314), QPoint(212, 149)},
        {QRect(0, 0, 254, 314), QSize(300, 400), QPoint(-23, -43)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentreOverMain(c.main, c.outer), c.expected)
            << c.main.x() << "," << c.main.y() << " " << c.outer.width() << "x" << c.outer.height();
}

class InformationWindows : public ::testing::Test {
protected:
    void SetUp() override {
        main = &game.start();
        main->move(120, 80);
        Edit(*main, [&](GameState& s) {
            s.preferences.playSounds = 1;
            s.preferences.confirmEndGame = 0;
        });
    }

    struct Window {
        const char* name;
        QWidget* window;
        QAction* item;
    };
    std::vector<Window> TextWindows() {
        return {
            {"Manual", game.windows().manual.get(), main->manualAction()},
            {"Version History", game.windows().versionHistory.get(), main->versionHistoryAction()}};
    }

    GameWindows game;
    MainWindow* main = nullptr;
};

TEST_F(InformationWindows, OpenOverTheMainWindowAndGiveItBackItsPlace) {
    for (const Window& w : TextWindows()) {
        const QRect mainFrame = main->frameGeometry();
        w.item->trigger();
        ASSERT_TRUE(w.window->isVisible()) << w.name;
        EXPECT_FALSE(main->isVisible()) << w.name;
        EXPECT_EQ(w.window->frameGeometry(), mainFrame) << w.name;
        EXPECT_EQ(w.window->focusWidget(), Ok(w.window)) << w.name;

        QTest::mouseClick(Ok(w.window), Qt::LeftButton);
        EXPECT_FALSE(w.window->isVisible()) << w.name;
        EXPECT_TRUE(main->isVisible()) << w.name;
        EXPECT_EQ(main->frameGeometry(), mainFrame) << w.name;
    }
}

// Windows of their own, each shows the game's icon where a window manager
// shows one.
TEST_F(InformationWindows, EveryWindowHasTheGamesIcon) {
    const QList<QWidget*> windows = {game.windows().options.get(), game.windows().statistics.get(),
                                     game.windows().about.get(), game.windows().manual.get(),
                                     game.windows().versionHistory.get()};
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->windowIcon().isNull()) << window->objectName().toStdString();
    }
}

TEST_F(InformationWindows, TheMainWindowComesBackWhereTheWindowWasMoved) {
    std::vector<Window> windows = TextWindows();
    windows.push_back({"About", game.windows().about.get(), main->aboutAction()});
    for (const Window& w : windows) {
        const QSize mainSize = main->frameGeometry().size();
        w.item->trigger();
        w.window->move(30, 45);
        CloseByTitleBar(w.window);
        EXPECT_TRUE(main->isVisible()) << w.name;
        EXPECT_EQ(main->frameGeometry(), QRect(QPoint(30, 45), mainSize)) << w.name;
    }
}

TEST(KeptInside, MovesAWindowOnlyAsFarAsItsAreaNeeds) {
    const QRect area(0, 27, 800, 573); // a panel above the area
    struct Case {
        QPoint wanted;
        QSize outer;
        QPoint expected;
    };
    const Case cases[] = {
        {QPoint(100, 100), QSize(254, 314), QPoint(100, 100)},
        {QPoint(0, 27), QSize(254, 314), QPoint(0, 27)},
        {QPoint(-30, -2), QSize(254, 314), QPoint(0, 27)},
        {QPoint(700, 500), QSize(254, 314), QPoint(546, 286)},
        {QPoint(546, 286), QSize(254, 314), QPoint(546, 286)},
        // Larger than the area: its top-left corner stays in.
        {QPoint(-5, 600), QSize(900, 700), QPoint(0, 27)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptInside(c.wanted, c.outer, area), c.expected)
            << c.wanted.x() << "," << c.wanted.y();
}

TEST_F(InformationWindows, NoWindowIsPlacedOffTheScreen) {
    const QRect area = main->screen()->availableGeometry();
    auto inside = [&](QWidget* window) { return area.contains(window->frameGeometry()); };

    // The About window is taller than the main window at the top of the
    // screen: centred, it would start above the top, and the main window
    // would come back there.
    main->move(area.topLeft());
    QWidget* about = game.windows().about.get();
    main->aboutAction()->trigger();
    EXPECT_TRUE(inside(about)) << about->frameGeometry().y();
    QTest::keyClick(Ok(about), Qt::Key_Escape);
    EXPECT_TRUE(inside(main)) << main->frameGeometry().y();

    // Moved partly off the screen, an information window gives the main
    // window back the nearest place on it.
    for (const Window& w : TextWindows()) {
        w.item->trigger();
        w.window->move(area.left() - 30, area.top() + 45);
        CloseByTitleBar(w.window);
        EXPECT_EQ(main->pos(), QPoint(area.left(), area.top() + 45)) << w.name;
    }
}

// Centred over the main window at the size it takes there, the About window
// lies exactly over it from the first time on, and the main window comes
// back where it was: no creep from one opening to the next.
TEST_F(InformationWindows, AboutLiesOverTheMainWindowAndHandsBackItsPlace) {
    QWidget* about = game.windows().about.get();
    const QRect mainFrame = main->frameGeometry();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        main->aboutAction()->trigger();
        EXPECT_EQ(about->frameGeometry(), mainFrame);
        QTest::keyClick(Ok(about), opening == 1 ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_EQ(main->frameGeometry(), mainFrame);
    }
}

TEST_F(InformationWindows, EscClosesFromTheButtonOrTheTextAndEnterInTheTextPressesOk) {
    for (const Window& w : TextWindows()) {
        for (const char* focus : {"closeButton", "textView"}) {
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
                w.item->trigger();
                QWidget* control = w.window->findChild<QWidget*>(focus);
                control->setFocus();
                QTest::keyClick(control, key);
                EXPECT_FALSE(w.window->isVisible()) << w.name << " " << focus << " " << key;
                EXPECT_TRUE(main->isVisible()) << w.name << " " << focus << " " << key;
            }
        }
    }
}

TEST_F(InformationWindows, TheTextCannotBeChangedAndScrollsToItsLastLine) {
    for (const Window& w : TextWindows()) {
        w.item->trigger();
        QPlainTextEdit* memo = Memo(w.window);
        const QString text = memo->toPlainText();
        memo->setFocus();
        QTest::keyClicks(memo, "typed");
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Backspace);
        EXPECT_EQ(memo->toPlainText(), text) << w.name;

        QScrollBar* bar = memo->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible()) << w.name;
        EXPECT_EQ(bar->value(), 0) << w.name;
        for (int page = 0; page < 20; ++page)
            QTest::keyClick(memo, Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), bar->maximum()) << w.name;
        EXPECT_GT(bar->maximum(), 0) << w.name;
        // The last line is on screen.
        const QTextBlock last = memo->document()->lastBlock();
        EXPECT_LE(memo->cursorRect(QTextCursor(last)).bottom(), memo->viewport()->height())
            << w.name;
        QTest::keyClick(memo, Qt::Key_Escape);
    }
}

// Without a screen reader the text shows no caret, as it always did (the
// caret a screen reader's user moves is heard in the Orca test). A rule of
// hyphens reads as blank wherever the caret lands on it, a long run of
// hyphens within a line (a version's header) as spaces, and every offset
// stays where it shows; a short run ("---" for a guest's average) reads as
// it shows.
TEST_F(InformationWindows, ShowNoCaretAndReadRulesAsBlankLines) {
    for (const Window& w : TextWindows()) {
        SCOPED_TRACE(w.name);
        w.item->trigger();
        QPlainTextEdit* memo = Memo(w.window);
        EXPECT_FALSE(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);

        QAccessibleTextInterface* read =
            QAccessible::queryAccessibleInterface(memo)->textInterface();
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->characterCount(), memo->toPlainText().size());
        int rules = 0;
        for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next()) {
            const int start = line.position();
            const QString heard = read->text(start, start + line.length() - 1);
            if (!line.text().trimmed().remove('-').isEmpty()) {
                ASSERT_EQ(heard.size(), line.text().size());
                EXPECT_FALSE(heard.contains("----")) << heard.toStdString();
                for (int at = 0; at < heard.size(); ++at) {
                    if (heard[at] != line.text()[at]) {
                        EXPECT_TRUE(heard[at] == ' ' && line.text()[at] == '-');
                    }
                }
                continue;
            }
            ++rules;
            int from = 0;
            int to = 0;
            for (int offset : {start, start + line.length() / 2})
                EXPECT_EQ(read->textAtOffset(offset, QAccessible::LineBoundary, &from, &to), "\n");
        }
        EXPECT_GE(rules, 3);

        // The line at the caret, as the screen reader asks for it.
        const QTextBlock second = memo->document()->findBlockByNumber(1);
        memo->setTextCursor(QTextCursor(second));
        int from = 0;
        int to = 0;
        EXPECT_EQ(read->textAtOffset(read->cursorPosition(), QAccessible::LineBoundary, &from, &to),
                  second.text() + "\n");
        EXPECT_EQ(from, second.position());
        if (w.item == main->manualAction()) {
            EXPECT_TRUE(read->text(0, -1).contains("---"));
        }
        QTest::keyClick(memo, Qt::Key_Escape);
    }
}

TEST_F(InformationWindows, ShortcutsActFromAnInformationWindow) {
    QWidget* manual = game.windows().manual.get();
    QWidget* options = game.windows().options.get();
    const QRect mainFrame = main->frameGeometry();
    main->manualAction()->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(manual));

    game.cues.played.clear();
    QTest::keyClick(Ok(manual), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(game.cues.played, QStringList{"NewGame"});

    // Options opens centred over the hidden main window's place.
    QTest::keyClick(Ok(manual), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(options->isVisible());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(options->pos(), CentreOverMain(mainFrame, options->frameGeometry().size()));
    QTest::keyClick(options, Qt::Key_Escape);
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(manual->isVisible());
}

TEST_F(InformationWindows, ShortcutsDoNothingWhileADialogIsOpen) {
    QWidget* statistics = game.windows().statistics.get();
    QWidget* options = game.windows().options.get();
    main->statisticsAction()->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(statistics));
    EXPECT_EQ(statistics->pos(),
              CentreOverMain(main->frameGeometry(), statistics->frameGeometry().size()));
    game.cues.played.clear();
    QWidget* focus = Ok(statistics);
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(game.cues.played.isEmpty());
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_FALSE(main->isEnabled());
}

} // namespace
