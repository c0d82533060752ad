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
#include "Random.h"
#include "SoundCues.h"
#include "Unit1.h"

using namespace fizzlebead;

namespace {

class NoCues final : public CueSink {
public:
    void PlayCue(const QString&) override {}
};

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    ReportFirstFrame();
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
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
    FirstPaintWatch watch(main.Board);
    main.show();
    return app.exec();
}
