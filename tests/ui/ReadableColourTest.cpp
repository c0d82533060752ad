// Text the game colours itself under the desktop's palette: the game's own
// colours under a light one, readable ones under a dark one.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "GameWindows.h"
#include "ReadableColour.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

TEST(ReadableColour, KeepsAColourThatReadsAndMendsOneThatDoesNot) {
    const struct {
        QColor wanted, background;
        bool kept;
    } cases[] = {
        {Qt::blue, QColor(240, 240, 240), true}, // a light desktop
        {Qt::blue, QColor(192, 192, 192), true}, // the classic grey
        {QColor(0, 0, 128), QColor(239, 239, 239), true},
        {Qt::blue, QColor(49, 54, 59), false}, // a dark desktop
        {QColor(0, 0, 128), QColor(30, 30, 30), false},
        {QColor(200, 200, 255), QColor(250, 250, 250), false}, // too light on white
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted.name().toStdString() + " on " + c.background.name().toStdString());
        const QColor shown = ReadableOn(c.wanted, c.background);
        EXPECT_EQ(shown == c.wanted, c.kept);
        EXPECT_GE(Contrast(shown, c.background), 4.5);
        // Mended, it keeps its hue where it can: blue stays bluish.
        if (c.wanted.blue() > c.wanted.red()) {
            EXPECT_GE(shown.blue(), shown.red());
        }
    }
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
}

// Through the real windows: the status line's caption and style, and the
// About window's lines.
TEST(ReadableColour, TheWindowsReadUnderADarkPalette) {
    const QPalette light = QApplication::palette();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QPalette palette = light;
        if (dark) {
            palette.setColor(QPalette::Window, QColor(49, 54, 59));
            palette.setColor(QPalette::WindowText, QColor(239, 240, 241));
        }
        QApplication::setPalette(palette);
        GameWindows game;
        MainWindow& main = game.start();
        main.aboutAction()->trigger();
        QWidget* about = game.windows().about.get();
        ASSERT_NE(about, nullptr);
        const QList<const QLabel*> coloured = {
            main.scoreCaption(), main.styleLabel(), about->findChild<QLabel*>("titleLabel"),
            about->findChild<QLabel*>("versionLabel"), about->findChild<QLabel*>("makersLabel")};
        for (const QLabel* label : coloured) {
            ASSERT_NE(label, nullptr);
            const QColor text = label->palette().color(QPalette::WindowText);
            EXPECT_GE(Contrast(text, label->palette().color(QPalette::Window)), 4.5)
                << label->objectName().toStdString();
            if (!dark) {
                EXPECT_TRUE(text == QColor(Qt::blue) || text == QColor(0, 0, 128))
                    << "the game's own colour under a light palette";
            }
        }
        about->close();
    }
    QApplication::setPalette(light);
}

} // namespace
