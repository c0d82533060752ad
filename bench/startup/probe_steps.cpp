// The real program's start-up taken apart: the same steps in the same order
// as fizzlebead::RunProgram, each reported when done, stopped right after the
// first painted frame. Only the program's shutdown wiring (signals, session)
// is left out.
#include <QApplication>
#include <QThread>
#include <functional>
#include <memory>

#include "BoardView.h"
#include "FirstFrame.h"
#include "Fonts.h"
#include "Program.h"
#include "Random.h"
#include "SoundCues.h"
#include "Unit1.h"
#include "Windows.h"

using namespace fizzlebead;

int main(int argc, char* argv[]) {
    ReportStep("main reached");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fizzlebead"));
    QGuiApplication::setDesktopFileName(QStringLiteral("fizzlebead"));
    QApplication::setQuitOnLastWindowClosed(false);
    ReportStep("QApplication");
    RegisterFonts();
    ReportStep("Tahoma registered");
    QApplication::setFont(UiFont(8));
    ReportStep("application font set");

    SeededRandom random(7);
    AudioCuePlayer cues;
    ReportStep("cue player");
    MainWindowServices services;
    services.random = &random;
    services.cues = &cues;
    services.pause = [](int milliseconds) { QThread::msleep(milliseconds); };

    // CreateWindows, one window at a time.
    FizzlebeadWindows windows;
    windows.Form1 = std::make_unique<TForm1>(std::move(services));
    TForm1& main = *windows.Form1;
    ReportStep("TForm1 (main, saved game read)");
    windows.Form2 = std::make_unique<TForm2>(main);
    ReportStep("TForm2 Statistics");
    windows.Form3 = std::make_unique<TForm3>(main);
    ReportStep("TForm3 Options");
    windows.Form4 = std::make_unique<TForm4>(main);
    ReportStep("TForm4 Game Over");
    windows.Form5 = std::make_unique<TForm5>(main);
    ReportStep("TForm5 About");
    windows.Form6 = std::make_unique<TForm6>(main);
    ReportStep("TForm6 Manual");
    windows.Form7 = std::make_unique<TForm7>(main);
    ReportStep("TForm7 Version History");
    main.AttachWindows(SecondaryWindows{windows.Form2.get(), windows.Form3.get(),
                                        windows.Form4.get(), windows.Form5.get(),
                                        windows.Form6.get(), windows.Form7.get()});

    CallAfterFirstPaint(main.Board, [] {
        ReportFirstFrame();
        QCoreApplication::exit(0);
    });
    main.show();
    ReportStep("main window shown");
    return app.exec();
}
