// What the real start-up would cost with two changes to the windows, tried
// here without making them: the cue player (and with it Qt Multimedia and its
// libraries) loaded only when the first cue plays, and the six secondary
// windows created when first opened. The main window is the program's own,
// given a cue sink that plays nothing and no secondary windows; the probe is
// linked with --as-needed, so Qt Multimedia is not loaded at all.
#include <QApplication>
#include <QThread>
#include <memory>

#include "BoardView.h"
#include "FirstFrame.h"
#include "Fonts.h"
#include "Program.h"
#include "Random.h"
#include "SoundCues.h"
#include "Unit1.h"

using namespace fizzlebead;

namespace {

class NoCues final : public CueSink {
public:
    void PlayCue(const QString&) override {}
};

} // namespace

int main(int argc, char* argv[]) {
    ReportStep("main reached");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fizzlebead"));
    QGuiApplication::setDesktopFileName(QStringLiteral("fizzlebead"));
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFonts();
    QApplication::setFont(UiFont(8));

    SeededRandom random(7);
    NoCues cues;
    MainWindowServices services;
    services.random = &random;
    services.cues = &cues;
    services.pause = [](int milliseconds) { QThread::msleep(milliseconds); };
    TForm1 main(std::move(services));
    CallAfterFirstPaint(main.Board, [] {
        ReportFirstFrame();
        QCoreApplication::exit(0);
    });
    main.show();
    return app.exec();
}
