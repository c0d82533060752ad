// The program's entry; the game runs until its main window closes. Started
// with --data-folder, as the desktop entry starts it, the game keeps its saved
// game in the player's data folder; otherwise in the working directory.
#include <iostream>
#include <string>

#include "Program.h"
#include "SavedGameHome.h"

int main(int argc, char* argv[]) {
    if (fizzlebead::AsksForDataFolder(argc, argv)) {
        const std::string error = fizzlebead::EnterDataFolder();
        if (!error.empty())
            std::cerr << "fizzlebead: " << error
                      << "; the saved game stays in the working directory\n";
    }
    return fizzlebead::RunProgram(argc, argv);
}
