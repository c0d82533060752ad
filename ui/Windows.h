// The program's seven windows, created once at start-up and kept until the
// program ends.
#pragma once

#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"

struct FizzlebeadWindows {
    std::unique_ptr<TForm1> Form1; // main
    std::unique_ptr<TForm2> Form2; // Statistics
    std::unique_ptr<TForm3> Form3; // Options
    std::unique_ptr<TForm4> Form4; // Game Over
    std::unique_ptr<TForm5> Form5; // About
    std::unique_ptr<TForm6> Form6; // Manual
    std::unique_ptr<TForm7> Form7; // Version History
};

// Creates the main window (which loads the saved game), then the six
// secondary windows in order, and hands them to the main window.
FizzlebeadWindows CreateWindows(MainWindowServices services);
