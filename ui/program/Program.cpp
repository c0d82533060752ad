/*
 * Takes the program from start-up to its event loop and sees that it ends in order. RunProgram
 * settles the working directory, then takes the saved game's lock and returns 1 if another copy
 * holds it; otherwise the lock passes through the services into the windows. Termination signals
 * reach the main window by way of a socket pair that the event loop watches, and the window's
 * Closed signal ends that loop.
 */
#include "Program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

#include "BoardView.h"
#include "FirstPaint.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "ProgramStyle.h"
#include "SavedGameHome.h"
#include "SavedGameMessages.h"
#include "SavedGameName.h"
#include "Translations.h"
#include "Windows.h"

namespace fizzlebead {

namespace {

int signalPipe[2] = {-1, -1};

// A signal handler may call only async-signal-safe functions, which rules out Qt; write is one, so
// a single byte wakes the event loop and the closing happens there.
void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

// Asked to end by the system (a terminal closing, Ctrl+C, a logout or a
// shutdown), the program closes its main window as Exit Program does, so the
// game is saved.
void CloseOnTermination(QApplication& app, MainWindow& main) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &main, [&main] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        main.close();
    });
    // The handlers go in last, once the pair and its notifier exist, so that none writes to a
    // descriptor still at -1.
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &main, [&main] { main.close(); });
}

} // namespace

void StartToolkit() {
    QApplication::setApplicationName(QStringLiteral("Fizzlebead"));
    QGuiApplication::setDesktopFileName(QStringLiteral("fizzlebead"));
    // With this off, hiding or closing the last window does not end the loop; the connection to
    // Closed in ShowMainWindow does.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(CreateProgramStyle());
}

void SetUpFonts() {
    RegisterFonts();
    QApplication::setFont(UiFont(8));
}

bool EnterDataFolderAsAsked(int argc, char* argv[]) {
    if (!AsksForDataFolder(argc, argv))
        return false;
    // An empty string means success. False covers both a folder not asked for and one that failed,
    // and RunProgram then skips bringing over an old game.
    const std::string error = EnterDataFolder();
    if (error.empty())
        return true;
    ShowError(nullptr, DataFolderFailedMessage(QString::fromStdString(error), QDir::currentPath()));
    return false;
}

std::unique_ptr<SavedGameLock> LockSavedGame() {
    // A second copy on the same saved game would overwrite the first one's
    // games and statistics when it ends: it says so and leaves.
    const QString savedGame = QString::fromLatin1(SavedGameFileName);
    auto lock = std::make_unique<SavedGameLock>(savedGame);
    if (lock->HeldElsewhere()) {
        ShowError(nullptr, AlreadyRunningMessage(savedGame));
        return nullptr;
    }
    if (!lock->Unlockable().isEmpty())
        ShowError(nullptr, NoLockMessage(savedGame, lock->Unlockable()));
    return lock;
}

void BringOverOldSavedGame() {
    const BringOverResult result = BringOverSavedGame(
        QFile::encodeName(QDir::currentPath()).toStdString(), std::getenv("HOME"));
    if (!result.error.empty())
        ShowError(nullptr, BringOverFailedMessage(QFile::decodeName(result.from.c_str()),
                                                  QDir::currentPath(),
                                                  QString::fromStdString(result.error)));
}

MainWindowServices ProgramServices::ForMainWindow(std::unique_ptr<SavedGameLock> lock) {
    MainWindowServices services;
    services.lock = std::move(lock);
    services.random = std::make_unique<SeededRandom>(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Only a pointer is handed over, so this object must outlive the windows that use the cues.
    services.cues = &cues_;
    return services;
}

void ShowMainWindow(QApplication& app, MainWindow& main, std::function<void()> onFirstFrame) {
    // Queued, so quit runs from the event loop after the code that emitted Closed has returned.
    QObject::connect(&main, &MainWindow::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    CloseOnTermination(app, main);
    // Set up before show, so the first paint cannot come ahead of it.
    if (onFirstFrame)
        CallAfterFirstPaint(main.board(), std::move(onFirstFrame));
    main.show();
}

int RunProgram(int argc, char* argv[], std::function<void()> onFirstFrame) {
    QApplication app(argc, argv);
    StartToolkit();
    LoadSystemTranslations();
    SetUpFonts();
    const bool dataFolder = EnterDataFolderAsAsked(argc, argv);
    std::unique_ptr<SavedGameLock> lock = LockSavedGame();
    if (!lock)
        return 1;
    // The old game is copied to the current directory, which is the data folder only when this is
    // true.
    if (dataFolder)
        BringOverOldSavedGame();
    // Declared before the windows and so destroyed after them, which keeps their cue pointer
    // valid.
    ProgramServices services;
    FizzlebeadWindows windows = CreateWindows(services.ForMainWindow(std::move(lock)));
    ShowMainWindow(app, *windows.mainWindow, std::move(onFirstFrame));
    return app.exec();
}

} // namespace fizzlebead
