// The program's seven windows: the main window, made at start-up, and the six
// secondary windows, each made the first time it opens. All are kept until
// the program ends.
#pragma once

#include <memory>

#include "LazyWindow.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"

struct FizzlebeadWindows {
    std::unique_ptr<TForm1> Form1; // main
    LazyWindow<TForm2> Form2;      // Statistics
    LazyWindow<TForm3> Form3;      // Options
    LazyWindow<TForm4> Form4;      // Game Over
    LazyWindow<TForm5> Form5;      // About
    LazyWindow<TForm6> Form6;      // Manual
    LazyWindow<TForm7> Form7;      // Version History
};

// Creates the main window (which loads the saved game) and hands it the way
// to the six secondary windows, which are made when they first open.
FizzlebeadWindows CreateWindows(MainWindowServices services);
