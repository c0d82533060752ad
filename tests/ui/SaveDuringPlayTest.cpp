// A save during play that fails tells the player when it happens, in the
// words of the save at exit, and is not tried again behind their back.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "BoardGeometry.h"
#include "GameWindows.h"
#include "Unit2.h"
#include "Unit4.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// The saved game's place is taken by a folder holding a file: no write can
// replace it, not even root's.
void RefuseWrites(const QString& path) {
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    QFile keep(path + "/keep");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("player's data");
}

void ReleaseOn(TForm1& main, int column, int row) {
    QTest::mouseRelease(main.Board, Qt::LeftButton, {},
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
         [](GameWindows& game) { return game.windows().Form4.get()->isVisible(); }},
        {"a counted new game", [](GameWindows& game) { game.main().NewGame1->trigger(); },
         [](GameWindows&) { return true; }},
        {"a reset of the statistics",
         [](GameWindows& game) {
             game.main().Statistics1->trigger();
             game.boxes.answers = {true};
             QTest::mouseClick(game.windows().Form2->findChild<QPushButton*>("Button2"),
                               Qt::LeftButton);
         },
         [](GameWindows& game) { return !game.windows().Form2.get()->isVisible(); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        GameWindows game;
        TForm1& main = game.startWith(Standard, {"RR.........", "GYGYGYGYGYG"});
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
