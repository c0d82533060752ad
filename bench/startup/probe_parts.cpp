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
#include <QThread>
#include <functional>
#include <memory>

#include "BoardView.h"
#include "FirstFrame.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Program.h"
#include "Random.h"
#include "SavedGameStore.h"
#include "SoundCues.h"
#include "Unit1.h"
#include "Windows.h"

using namespace fizzlebead;

int main(int argc, char* argv[]) {
    ReportStep("main reached");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ReportStep("QApplication");
    [[maybe_unused]] const QStringList families = QFontDatabase::families();
    ReportStep("system font list (fontconfig)");
    RegisterFonts();
    ReportStep("Tahoma registered");
    QApplication::setFont(UiFont(8));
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

    SeededRandom random(7);
    AudioCuePlayer cues;
    MainWindowServices services;
    services.random = &random;
    services.cues = &cues;
    services.pause = [](int milliseconds) { QThread::msleep(milliseconds); };
    auto main = std::make_unique<TForm1>(std::move(services));
    ReportStep("TForm1, the rest");
    auto statistics = std::make_unique<TForm2>(*main);
    auto options = std::make_unique<TForm3>(*main);
    auto gameOver = std::make_unique<TForm4>(*main);
    auto about = std::make_unique<TForm5>(*main);
    auto manual = std::make_unique<TForm6>(*main);
    auto history = std::make_unique<TForm7>(*main);
    ReportStep("TForm2..TForm7");
    CallAfterFirstPaint(main->Board, [] {
        ReportFirstFrame();
        QCoreApplication::exit(0);
    });
    main->show();
    ReportStep("main window shown");
    return app.exec();
}
