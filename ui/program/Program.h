// The program as a whole: the toolkit, the windows and the event loop. The
// start-up is a few steps that the program runs in this order (and that the
// start-up benchmark times one by one):
//
//   QApplication app(argc, argv);
//   StartToolkit();
//   LoadSystemTranslations();
//   SetUpFonts();
//   bool dataFolder = EnterDataFolderAsAsked(argc, argv);
//   auto lock = LockSavedGame();   (nothing: another copy runs, leave)
//   if (dataFolder) BringOverOldSavedGame();
//   ProgramServices services;
//   FizzlebeadWindows windows = CreateWindows(services.ForMainWindow(lock));
//   ShowMainWindow(app, *windows.mainWindow, onFirstFrame);
//   app.exec();
#pragma once

#include <functional>
#include <memory>

#include "MainWindow.h"
#include "Random.h"
#include "SavedGameLock.h"
#include "SoundCues.h"

class QApplication;

namespace fizzlebead {

// Names the application "Fizzlebead" (also to the desktop, which matches its
// windows to the desktop entry) and keeps it running while the main window
// hides behind an information window; sets the widgets' style. The
// application object must exist.
void StartToolkit();

// Registers the bundled fonts and makes the game's font the default.
void SetUpFonts();

// Started with --data-folder, as the desktop entry starts the game, makes the
// player's data folder for the game the working directory: true when it is.
// When it cannot be used, says so and the working directory stays.
bool EnterDataFolderAsAsked(int argc, char* argv[]);

// One running copy per saved game: takes the lock on the saved game, held
// as long as the returned lock lives. When another running copy holds it,
// says so and returns nothing; the program then leaves. Where no lock can be
// had at all, says so and goes on.
std::unique_ptr<SavedGameLock> LockSavedGame();

// In the data folder, under its lock: brings in the saved game that earlier
// starts from the menu left in the home folder, when the folder has none
// yet; says so when it cannot.
void BringOverOldSavedGame();

// What the main window takes from the outside world in a real run: a random
// source seeded from the clock, which its driver owns, and the cue player,
// which loads the audio machinery only when the first cue plays.
class ProgramServices {
public:
    // The game session holds the lock on the saved game from here on.
    MainWindowServices ForMainWindow(std::unique_ptr<SavedGameLock> lock = nullptr);

private:
    AudioCuePlayer cues_;
};

// Ends the event loop when the main window closes for good, closes the main
// window (saving the game) when the system asks the program to end, calls
// `onFirstFrame` (when given) once the board has first been painted, and
// shows the main window.
void ShowMainWindow(QApplication& app, MainWindow& main, std::function<void()> onFirstFrame = {});

// Runs the game until its main window closes.
int RunProgram(int argc, char* argv[], std::function<void()> onFirstFrame = {});

} // namespace fizzlebead
