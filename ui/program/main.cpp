// The program's entry; the game runs until its main window closes. Started
// with --data-folder, as the desktop entry starts it, the game keeps its saved
// game in the player's data folder; otherwise in the working directory.
#include "Program.h"

int main(int argc, char* argv[]) {
    return fizzlebead::RunProgram(argc, argv);
}
