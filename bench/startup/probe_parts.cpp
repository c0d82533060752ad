// The main window's creation taken apart: before the real start-up steps run,
// the work they share with any window that shows text and pictures is done
// and reported on its own (the system font list, the first shaped text, the
// icons, the board pictures, the saved game), so that the main window's own
// step keeps only what is left.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "FirstFrame.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Program.h"
#include "Random.h"
#include "SavedGameStore.h"
#include "Windows.h"

using namespace fizzlebead;

int main(int argc, char* argv[]) {
    ReportStep("main reached");
    QApplication app(argc, argv);
    ReportStep("QApplication");
    StartToolkit();
    [[maybe_unused]] const QStringList families = QFontDatabase::families();
    ReportStep("system font list (fontconfig)");
    SetUpFonts();
    ReportStep("fonts set up");
    [[maybe_unused]] const int advance =
        QFontMetrics(UiFont(8)).horizontalAdvance(QStringLiteral("Score: 0 Standard")) +
        QFontMetrics(UiFont(8, true)).horizontalAdvance(QStringLiteral("Score: 0 Standard"));
    ReportStep("first text measured");
    QApplication::style();
    ReportStep("widget style made");
    {
        QMenuBar bar;
        for (const char* name : {"&Game", "&Options", "&Help"})
            bar.addMenu(QString::fromLatin1(name));
    }
    ReportStep("a menu bar made");
    [[maybe_unused]] const QPixmap programIcon = ProgramIcon().pixmap(32);
    ReportStep("program icon decoded");
    for (const char* name : {"NewGame", "ExitProgram", "Undo", "Options", "Statistics", "Manual",
                             "VersionHistory", "About"})
        MenuIcon(QString::fromLatin1(name));
    ReportStep("eight menu icons decoded");
    UndoButtonIcon();
    ReportStep("undo button icon decoded");
    for (const char* name : {"Blank", "Blue", "Cyan", "Green", "Red", "Yellow"})
        Picture(QString::fromLatin1(name));
    ReportStep("board pictures decoded");
    {
        SeededRandom random(7);
        GameState state;
        const QSize screen = QGuiApplication::primaryScreen()->size();
        SavedGameStore().Load(random, {screen.width(), screen.height()}, state,
                              [](const LoadNotice&) {});
    }
    ReportStep("saved game read");

    const auto lock = LockSavedGame();
    if (!lock)
        return 1;
    ReportStep("saved game locked");
    ProgramServices services;
    FizzlebeadWindows windows = CreateWindows(services.ForMainWindow());
    ReportStep("windows, the rest");
    ShowMainWindow(app, *windows.mainWindow, [] {
        ReportFirstFrame();
        QCoreApplication::exit(0);
    });
    ReportStep("main window shown");
    return app.exec();
}
