// Takes the saved game's lock for the folder given, writes one line of what
// came of it ("held", "elsewhere" or "unlockable: " and why), then holds the
// lock until its standard input ends, and ends as the game does.
#include <QString>
#include <cstdio>
#include <unistd.h>

#include "SavedGameLock.h"
#include "SavedGameName.h"

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    const fizzlebead::SavedGameLock lock(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') +
                                         QLatin1String(fizzlebead::SavedGameFileName));
    if (lock.HeldElsewhere())
        std::printf("elsewhere\n");
    else if (!lock.Unlockable().isEmpty())
        std::printf("unlockable: %s\n", lock.Unlockable().toLocal8Bit().constData());
    else
        std::printf("held\n");
    std::fflush(stdout);
    char byte = 0;
    while (::read(0, &byte, 1) > 0) {
    }
    return 0;
}
