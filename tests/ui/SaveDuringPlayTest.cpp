// A save during play that fails tells the player when it happens, in the
// words of the save at exit, and is not tried again behind their back.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "BoardGeometry.h"
#include "GameOverDialog.h"
#include "GameWindows.h"
#include "SavedGameName.h"
#include "StatisticsDialog.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// Folders holding files take the saved game's place and its backup's name:
// the file can neither be replaced nor moved aside, not even by root.
void RefuseWrites(const QString& path) {
    ASSERT_TRUE(QFile::remove(path));
    for (const QString& folder : {path, path + QLatin1String(SavedGameBackupSuffix)}) {
        ASSERT_TRUE(QDir().mkdir(folder));
        QFile keep(folder + "/keep");
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("player's data");
    }
}

void ReleaseOn(MainWindow& main, int column, int row) {
    QTest::mouseRelease(main.board(), Qt::LeftButton, {},
                        QPoint(CellLeft(column) + 9, CellTop(row) + 9));
}

struct Moment {
    const char* what;
    std::function<void(GameWindows&)> act;
    // Whether the window that follows the save is open once the box was shown.
    std::function<bool(GameWindows&)> followingWindowOpen;
};

TEST(SaveDuringPlay, AFailedSaveShowsItsBoxWhenItHappens) {
    const Moment moments[] = {
        {"the end of a game",
         [](GameWindows& game) {
             ReleaseOn(game.main(), 1, 11);
             ReleaseOn(game.main(), 1, 11);
         },
         [](GameWindows& game) { return game.windows().gameOver.get()->isVisible(); }},
        {"a counted new game", [](GameWindows& game) { game.main().newGameAction()->trigger(); },
         [](GameWindows&) { return true; }},
        {"a reset of the statistics",
         [](GameWindows& game) {
             game.main().statisticsAction()->trigger();
             game.boxes.answers = {true};
             QTest::mouseClick(game.windows().statistics->findChild<QPushButton*>("resetButton"),
                               Qt::LeftButton);
         },
         [](GameWindows& game) { return !game.windows().statistics.get()->isVisible(); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        GameWindows game;
        MainWindow& main = game.startWith(Standard, {"RR.........", "GYGYGYGYGYG"});
        ASSERT_TRUE(game.boxes.errors.isEmpty());
        RefuseWrites(game.scratch.savedGame());

        moment.act(game);
        ASSERT_EQ(game.boxes.errors.size(), 1);
        EXPECT_TRUE(game.boxes.errors[0].startsWith("Cannot save the game to"))
            << game.boxes.errors[0].toStdString();
        EXPECT_TRUE(moment.followingWindowOpen(game));

        // Nothing was tried again, and the exit's save fails in the same words.
        EXPECT_EQ(QDir(game.scratch.savedGame()).entryList(QDir::Files), QStringList{"keep"});
        game.boxes.quitWithoutSaving = true;
        main.close();
        ASSERT_EQ(game.boxes.errors.size(), 2);
        EXPECT_EQ(game.boxes.errors[1], game.boxes.errors[0]);
    }
}

} // namespace
