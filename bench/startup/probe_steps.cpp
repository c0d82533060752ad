// The real program's start-up taken apart: the program's own start-up steps
// in the program's order, each reported when done, stopped right after the
// first painted frame.
#include <QApplication>

#include "FirstFrame.h"
#include "Program.h"
#include "Translations.h"
#include "Windows.h"

using namespace fizzlebead;

int main(int argc, char* argv[]) {
    ReportStep("main reached");
    QApplication app(argc, argv);
    ReportStep("QApplication");
    StartToolkit();
    ReportStep("toolkit named");
    LoadSystemTranslations();
    ReportStep("translations loaded");
    SetUpFonts();
    ReportStep("fonts set up");
    const auto lock = LockSavedGame();
    if (!lock)
        return 1;
    ReportStep("saved game locked");
    ProgramServices services;
    ReportStep("random source, cue player");
    FizzlebeadWindows windows = CreateWindows(services.ForMainWindow());
    ReportStep("main window (saved game read)");
    ShowMainWindow(app, *windows.mainWindow, [] {
        ReportFirstFrame();
        QCoreApplication::exit(0);
    });
    ReportStep("main window shown");
    return app.exec();
}
