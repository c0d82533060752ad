// The real program, stopped right after its first painted frame.
#include <QCoreApplication>

#include "FirstFrame.h"
#include "Program.h"

int main(int argc, char* argv[]) {
    ReportStep("main reached");
    return fizzlebead::RunProgram(argc, argv, [] {
        ReportFirstFrame();
        QCoreApplication::exit(0);
    });
}
