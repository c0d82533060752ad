// The program's eight windows: the main window, made at start-up, and the seven
// secondary windows, each made the first time it opens. All are kept until
// the program ends.
#pragma once

#include <memory>

#include "AboutWindow.h"
#include "BoardNumberDialog.h"
#include "GameOverDialog.h"
#include "LazyWindow.h"
#include "MainWindow.h"
#include "ManualWindow.h"
#include "OptionsDialog.h"
#include "StatisticsDialog.h"
#include "VersionHistoryWindow.h"

struct FizzlebeadWindows {
    std::unique_ptr<MainWindow> mainWindow;          // main
    LazyWindow<StatisticsDialog> statistics;         // Statistics
    LazyWindow<OptionsDialog> options;               // Options
    LazyWindow<GameOverDialog> gameOver;             // Game Over
    LazyWindow<AboutWindow> about;                   // About
    LazyWindow<ManualWindow> manual;                 // Manual
    LazyWindow<VersionHistoryWindow> versionHistory; // Version History
    LazyWindow<BoardNumberDialog> boardNumber;       // Board Number
};

// Creates the main window (which loads the saved game) and hands it the way
// to the seven secondary windows, which are made when they first open.
FizzlebeadWindows CreateWindows(MainWindowServices services);
