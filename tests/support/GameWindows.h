// A whole set of the game's windows for a test, started in a scratch working
// directory with a seeded random source, recorded cues, no burst pause and
// message boxes answered by the test.
#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>

#include "BoardText.h"
#include "BoardView.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Random.h"
#include "SavedGameCodec.h"
#include "ScreenReader.h"
#include "SoundCues.h"
#include "Windows.h"

namespace fizzlebead::testing {

// The cue's name, for tests to read.
inline QString NameOf(Cue cue) {
    switch (cue) {
    case Cue::Pop1:
        return "Pop1";
    case Cue::Pop2:
        return "Pop2";
    case Cue::HiScore:
        return "HiScore";
    case Cue::GameOver:
        return "GameOver";
    case Cue::NewGame:
        return "NewGame";
    case Cue::Undo:
        return "Undo";
    case Cue::None:
        break;
    }
    return "None";
}

class RecordingCues final : public CueSink {
public:
    void PlayCue(Cue cue) override { played << NameOf(cue); }
    QStringList played;
};

// The game as the saved-game file at `path` holds it.
inline GameState SavedGameOnDisk(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    SeededRandom random(1);
    GameState state;
    DecodeSavedGame(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                    DefaultSavedGame(random), ScreenSize{4000, 4000}, state);
    return state;
}

// A screen reader listening for as long as it lives.
class ScreenReaderOn {
public:
    ScreenReaderOn() { SetScreenReaderListening(true); }
    ~ScreenReaderOn() { SetScreenReaderListening(std::nullopt); }
};

// Sets up a position as a test wants it: the game session plays from a
// changed copy of the game in play.
inline void Edit(MainWindow& main, const std::function<void(GameState&)>& change) {
    GameState state = main.State();
    change(state);
    main.Session().Load(state);
}

// Closes a window as its title bar's close button does.
inline void CloseByTitleBar(QWidget* window) {
    QCloseEvent close;
    QApplication::sendEvent(window->windowHandle(), &close);
}

// A scratch working directory for the saved-game file, left when the test ends.
class ScratchDirectory {
public:
    ScratchDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~ScratchDirectory() { QDir::setCurrent(previous_); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString savedGame() const { return file(QString::fromLatin1(SavedGameFileName)); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Records every message box and answers questions from a script (Yes when
// the script is empty).
class MessageBoxScript {
public:
    MessageBoxScript() {
        TestHooks().error = [this](const QString& text) { errors << text; };
        TestHooks().confirm = [this](const QString& text) {
            questions << text;
            if (answers.empty())
                return true;
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        };
        TestHooks().quitWithoutSaving = [this](const QString& text) {
            errors << text;
            return quitWithoutSaving;
        };
    }
    ~MessageBoxScript() { TestHooks() = MessageBoxHooks{}; }

    QStringList errors;
    QStringList questions;
    std::deque<bool> answers;
    bool quitWithoutSaving = false;
};

// The program's windows, created in a scratch directory that may already hold
// a saved game.
class GameWindows {
public:
    explicit GameWindows(uint64_t seed = 1) : random_(seed) {}

    // Creates the windows (loading the saved game) and shows the main window.
    // Starting again first closes the running windows as a restart would.
    MainWindow& start() {
        windows_ = FizzlebeadWindows{};
        MainWindowServices services;
        services.random = std::make_unique<SharedRandom>(random_);
        services.cues = &cues;
        services.pause = [this](int milliseconds, QObject*, std::function<void()> then) {
            pauses << milliseconds;
            then();
        };
        services.today = [this] { return today; };
        services.parSlices = parSlices;
        windows_ = CreateWindows(std::move(services));
        windows_.mainWindow->show();
        // Shortcuts act only in the active window.
        windows_.mainWindow->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(windows_.mainWindow.get());
        return *windows_.mainWindow;
    }

    // Starts the program on a saved game of the style with the given bottom
    // rows, with every option on.
    MainWindow& startWith(int32_t style, const Rows& rows) {
        GameState state = MakeGame(style, rows);
        state.preferences.playSounds = true;
        state.preferences.confirmEndGame = true;
        state.preferences.decimalAverages = true;
        state.preferences.displayBursts = true;
        const SavedGameBytes bytes = EncodeSavedGame(state, WindowPlace{}, ScreenSize{800, 600});
        QFile file(scratch.savedGame());
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        file.close();
        return start();
    }

    MainWindow& main() { return *windows_.mainWindow; }
    FizzlebeadWindows& windows() { return windows_; }

    // The client area as the paint handler draws it now.
    QImage board() {
        return main().board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    ScratchDirectory scratch;
    MessageBoxScript boxes;
    RecordingCues cues;
    QList<int> pauses;
    // The date the program takes for today.
    QDate today{2026, 12, 18};
    // Par's search, off unless a test asks for it.
    int parSlices = 0;

private:
    SeededRandom random_;
    FizzlebeadWindows windows_;
};

} // namespace fizzlebead::testing
