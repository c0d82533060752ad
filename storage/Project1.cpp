// The program's entry: it takes no command line and reads no environment;
// the game runs until its main window closes.
#include "Program.h"

int main(int argc, char* argv[]) {
    return fizzlebead::RunProgram(argc, argv);
}
