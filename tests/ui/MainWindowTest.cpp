// The main window as a player meets it: first start, labels, menus, closing
// (asked about under a screen reader), the keys coming back to the board
// and coming back to the saved game.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "BoardGeometry.h"
#include "GameWindows.h"
#include "SavedGameCodec.h"
#include "ScreenReader.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

const char* const MissingFileText = "Cannot find a saved game file in the local directory. A new "
                                    "file will be created with default settings.";

// A missing or unreadable file gives an empty array, so a comparison with the expected size or
// content fails instead of the helper.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE leaves only this helper, not the test that called it, and needs a void function. The
// file is closed on return, so the bytes are there before the game starts.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A saved game in the given style with a recognisable score and preview.
QByteArray SavedGameIn(int32_t style, int32_t score, WindowPlace place = {},
                       ScreenSize screen = {800, 600}) {
    GameState state;
    state.game.style = style;
    state.preferences.nextStyle = style;
    state.preferences.playSounds = 1;
    state.preferences.confirmEndGame = 1;
    state.position.rowsInPlay = RowsForStyle(style);
    // The stored score is a hundred times the one on the label: 4200 is shown as 42.
    state.position.score = score;
    // Touching cells have sums that differ by one, so they never share a colour: (1, 1) gets 3,
    // and both (2, 1) and (1, 2) get 4. The board has no blocks.
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            state.position.board[column][row] = 1 + (column + row) % 5;
    state.position.queueHead = 1;
    for (int position = 1; position <= QueuePositions; ++position)
        for (int cell = 8; cell <= QueueCells; ++cell)
            state.position.queue[position][cell] = RedBall; // four red balls each
    const SavedGameBytes bytes = EncodeSavedGame(state, place, screen);
    // The array copies the bytes, so it stays valid after the local buffer is gone.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

TEST(MainWindow, FirstStartCreatesTheFileAndShowsAStandardGame) {
    GameWindows game;
    MainWindow& main = game.start();

    // Exactly one box: the missing file is reported once, and creating it raises no further
    // message.
    EXPECT_EQ(game.boxes.errors, QStringList{QString::fromLatin1(MissingFileText)});
    // Already written at start-up, without waiting for the window to close.
    EXPECT_EQ(ReadFile(game.scratch.savedGame()).size(), 296);
    EXPECT_EQ(main.windowTitle(), "Fizzlebead");
    EXPECT_EQ(main.board()->size(), QSize(ClientWidth, ClientHeight));
    EXPECT_EQ(main.pos(), QPoint(0, 0));
    EXPECT_EQ(main.scoreCaption()->text(), "Score:");
    EXPECT_EQ(main.scoreLabel()->text(), "0");
    EXPECT_EQ(main.styleLabel()->text(), "Standard");
    EXPECT_FALSE(main.undoAction()->isEnabled());
    EXPECT_FALSE(main.undoButton()->isEnabled());
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);

    // A full board of twelve rows, every cell a ball.
    const QImage board = game.board();
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= FullRows; ++row)
            ASSERT_NE(board.pixel(CellLeft(column) + 9, CellTop(row) + 9), qRgb(255, 255, 255))
                << column << "," << row;
}

TEST(MainWindow, MenusHaveTheirCaptionsShortcutsAndStates) {
    GameWindows game;
    MainWindow& main = game.start();
    QStringList titles;
    for (QAction* menu : main.menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&Game", "&Options", "&View", "&Help"}));

    struct Item {
        QAction* action;
        const char* caption;
        QKeySequence keys;
        bool enabled;
    };
    // An empty key sequence means that the item has no shortcut. Undo is the one item disabled
    // here, because a new game has no burst to take back.
    const Item items[] = {
        {main.newGameAction(), "&New Game", QKeySequence("Ctrl+N"), true},
        {main.exitAction(), "E&xit Program", QKeySequence("Alt+F4"), true},
        {main.undoAction(), "&Undo", QKeySequence("Ctrl+Z"), false},
        {main.optionsAction(), "&Options...", QKeySequence("Ctrl+O"), true},
        {main.statisticsAction(), "&Statistics...", QKeySequence("Ctrl+S"), true},
        {main.manualAction(), "&Manual...", QKeySequence(), true},
        {main.versionHistoryAction(), "&Version History...", QKeySequence(), true},
        {main.aboutAction(), "&About...", QKeySequence(), true},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.caption);
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->shortcut(), item.keys);
        EXPECT_EQ(item.action->isEnabled(), item.enabled);
        EXPECT_FALSE(item.action->icon().isNull());
    }
}

TEST(MainWindow, EveryWayOfClosingWritesTheFile) {
    struct Way {
        const char* name;
        std::function<void(MainWindow&)> close;
    };
    const Way ways[] = {
        {"Esc", [](MainWindow& main) { QTest::keyClick(&main, Qt::Key_Escape); }},
        {"Exit Program", [](MainWindow& main) { main.exitAction()->trigger(); }},
        {"close box", [](MainWindow& main) { main.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Closing ends the program's run, so each way needs a game and a scratch folder of its
        // own.
        GameWindows game;
        MainWindow& main = game.start();
        const QString path = game.scratch.savedGame();
        // The start has already created the file. Without removing it, the size check below would
        // pass even if closing wrote nothing.
        QFile::remove(path);
        way.close(main);
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(ReadFile(path).size(), 296);
    }
}

TEST(MainWindow, ASavedGameComesBackExactly) {
    GameWindows game;
    const QString path = game.scratch.savedGame();
    // The file must be in place before the start, which is when it is read.
    WriteFile(path, SavedGameIn(Continuous, 4200));
    MainWindow& main = game.start();
    EXPECT_TRUE(game.boxes.errors.isEmpty());
    EXPECT_EQ(main.scoreLabel()->text(), "42");
    EXPECT_EQ(main.styleLabel()->text(), "Continuous");

    // Eleven rows and the preview bar with the stored first queue column.
    const QImage board = game.board();
    EXPECT_EQ(board.pixel(20, 228), qRgb(0, 0, 0));
    EXPECT_EQ(board.pixel(CellLeft(3) + 9, 226), qRgb(255, 255, 255));
    // The fourth ball of the preview, the last of the four red ones put in each queue column.
    EXPECT_NE(board.pixel(PreviewLeft(4) + 6, 237), qRgb(255, 255, 255));

    // The comparison below covers offsets 5 to 284, which leaves out the first 5 and the last 11
    // of the 296 bytes.
    const QByteArray before = ReadFile(path);
    main.close();
    const QByteArray after = ReadFile(path);
    // Everything but the window's place and the queue columns refilled at
    // start-up: the first ten stored columns are kept.
    EXPECT_EQ(after.mid(5, 280), before.mid(5, 280));
}

TEST(MainWindow, TheStoredPlaceComesBackOnTheScreen) {
    // The available area leaves out what the desktop reserves, such as a task bar, so it can be
    // smaller than the screen size stored in the file.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = QGuiApplication::primaryScreen()->size();
    const ScreenSize screen{size.width(), size.height()};
    struct Case {
        QPoint stored, shown;
    };
    // A place near the far corner (stored on a screen of the same size)
    // would leave most of the window off the screen.
    const Case cases[] = {{{30, 40}, {30, 40}}, {{size.width() - 10, size.height() - 10}, {}}};
    for (const Case& c : cases) {
        GameWindows game;
        WriteFile(game.scratch.file("Fizzlebe.svg"),
                  SavedGameIn(Standard, 0, WindowPlace{c.stored.x(), c.stored.y()}, screen));
        MainWindow& main = game.start();
        // The frame counts too: a window whose title bar lies off the screen could not be dragged
        // back.
        EXPECT_TRUE(area.contains(main.frameGeometry()))
            << c.stored.x() << "," << c.stored.y() << " -> " << main.frameGeometry().x() << ","
            << main.frameGeometry().y() << " " << main.frameGeometry().width() << "x"
            << main.frameGeometry().height() << " in " << area.width() << "x" << area.height();
        if (!c.shown.isNull()) {
            EXPECT_EQ(main.pos(), c.shown);
        }
    }
}

TEST(MainWindow, MegaShiftReadsMegashiftAfterStartUp) {
    GameWindows game;
    WriteFile(game.scratch.savedGame(), SavedGameIn(MegaShift, 0));
    // The label is read on a game that came from the file, not on one dealt from the menu.
    EXPECT_EQ(game.start().styleLabel()->text(), "Megashift");
}

TEST(MainWindow, AFailedSaveKeepsTheWindowOpenUntilThePlayerQuits) {
    GameWindows game;
    MainWindow& main = game.start();
    // A folder full of files takes the file's place, and another one the
    // backup's name: it can neither be replaced nor moved aside.
    const QString path = game.scratch.savedGame();
    // The first start made a file here, and a folder cannot be created under a name in use.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    WriteFile(path + "/keep", "player's data");
    const QString backup = path + QLatin1String(SavedGameBackupSuffix);
    ASSERT_TRUE(QDir().mkdir(backup));
    WriteFile(backup + "/keep", "older data");

    main.close();
    EXPECT_TRUE(main.isVisible());
    // The first box is the one about the missing file at start-up, the second the failed save.
    ASSERT_EQ(game.boxes.errors.size(), 2);
    EXPECT_TRUE(game.boxes.errors[1].contains(SavedGameFileName));
    // A folder now stands where the saved game was, so the message must not promise that the old
    // game is still there.
    EXPECT_FALSE(game.boxes.errors[1].contains("previous saved game is unchanged"))
        << game.boxes.errors[1].toStdString();

    // From here on the box is answered with quitting, and the same close must now go through
    // although nothing can be saved.
    game.boxes.quitWithoutSaving = true;
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(ReadFile(path + "/keep"), "player's data");
    EXPECT_EQ(ReadFile(backup + "/keep"), "older data");
}

TEST(MainWindow, ALinkPutInTheFilesPlaceIsMovedAsideAtExitAndTheBoxSaysWhere) {
    GameWindows game;
    MainWindow& main = game.start();
    const QString path = game.scratch.savedGame();
    const QString notes = game.scratch.file("notes.txt");
    WriteFile(notes, "the player's notes");
    ASSERT_TRUE(QFile::remove(path));
    // The link carries the saved game's name and points to the notes, so a plain write to that
    // name would go through it into the player's file.
    ASSERT_TRUE(QFile::link(notes, path));

    main.close();

    EXPECT_FALSE(main.isVisible());
    ASSERT_EQ(game.boxes.errors.size(), 2);
    // Both places marked %1 are filled by the single arg call, so the text names the path and its
    // backup.
    EXPECT_EQ(game.boxes.errors[1],
              QStringLiteral("Something that is not this game's saved game had taken the place "
                             "of \"%1\". It is kept as \"%1.bak\", and the game is saved in a "
                             "new file.")
                  .arg(path));
    EXPECT_EQ(ReadFile(notes), "the player's notes");
    // The link itself was renamed and not followed: it still points to the notes under its new
    // name.
    EXPECT_EQ(QFileInfo(path + ".bak").symLinkTarget(), notes);
    EXPECT_EQ(ReadFile(path).size(), 296);
}

TEST(MainWindow, AFileTheGameCannotUseIsMovedAsideAndTheBoxSaysSo) {
    GameWindows game;
    const QString path = game.scratch.savedGame();
    const QString backup = path + SavedGameBackupSuffix;
    ASSERT_TRUE(QDir().mkdir(path));
    WriteFile(path + "/keep", "player's data");
    MainWindow& main = game.start();

    // Only the box about moving the folder aside: the message for a missing file does not come on
    // top of it.
    ASSERT_EQ(game.boxes.errors.size(), 1);
    EXPECT_TRUE(game.boxes.errors[0].contains(backup)) << game.boxes.errors[0].toStdString();
    EXPECT_EQ(main.styleLabel()->text(), "Standard");
    main.close();
    EXPECT_FALSE(main.isVisible());
    // The name is free once the folder has been moved, so this exit can save as usual.
    EXPECT_EQ(ReadFile(path).size(), 296);
    EXPECT_EQ(ReadFile(backup + "/keep"), "player's data");
}

TEST(MainWindow, AFileThatCannotBeMovedAsideIsNeverWrittenAndTheExitSaysWhy) {
    GameWindows game;
    const QString path = game.scratch.savedGame();
    QByteArray version2 = SavedGameIn(Shifter, 100);
    // Only the first byte differs from a file the game accepts, and that is enough for it to be
    // refused.
    version2[0] = 2;
    WriteFile(path, version2);
    // The backup name is taken by a folder that holds files.
    const QString backup = path + SavedGameBackupSuffix;
    ASSERT_TRUE(QDir().mkdir(backup));
    WriteFile(backup + "/keep", "older data");
    MainWindow& main = game.start();

    ASSERT_EQ(game.boxes.errors.size(), 1);
    EXPECT_TRUE(game.boxes.errors[0].contains("will not be saved"))
        << game.boxes.errors[0].toStdString();
    // A new game is normally written at once, so this gives the program a second occasion, besides
    // the exit, to overwrite the file it must leave alone.
    main.newGameAction()->trigger();
    main.close();
    // Unlike a save that fails at exit, this one was announced at start-up, so the window closes
    // and the second box only tells the player.
    EXPECT_FALSE(main.isVisible());
    ASSERT_EQ(game.boxes.errors.size(), 2);
    EXPECT_TRUE(game.boxes.errors[1].contains("was not saved"))
        << game.boxes.errors[1].toStdString();
    EXPECT_EQ(ReadFile(path), version2);
    EXPECT_EQ(ReadFile(backup + "/keep"), "older data");
}

TEST(MainWindow, MakesEachSecondaryWindowWhenItFirstOpensAndKeepsIt) {
    GameWindows game;
    MainWindow& main = game.start();
    FizzlebeadWindows& w = game.windows();
    // made() gives the window if it exists and null otherwise, so looking does not create one. The
    // order is statistics, options, game over, about, manual, version history: the manual is the
    // fifth flag below.
    auto made = [&w] {
        return std::vector<bool>{
            w.statistics.made() != nullptr, w.options.made() != nullptr,
            w.gameOver.made() != nullptr,   w.about.made() != nullptr,
            w.manual.made() != nullptr,     w.versionHistory.made() != nullptr};
    };
    EXPECT_EQ(made(), std::vector<bool>(6, false)) << "none is made at start-up";

    main.manualAction()->trigger();
    QWidget* manual = w.manual.made();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(made(), (std::vector<bool>{false, false, false, false, true, false}));

    CloseByTitleBar(manual);
    main.manualAction()->trigger();
    // The same address shows that closing only hid the window.
    EXPECT_EQ(w.manual.made(), manual) << "the window made first opens again";
    EXPECT_TRUE(manual->isVisible());
}

namespace {

const char* const QuitQuestion = "Do you really want to quit? The game is saved for next time.";

} // namespace

TEST(MainWindow, UnderAScreenReaderEscAndTheTitleBarAskBeforeQuittingAndExitDoesNot) {
    struct Way {
        const char* name;
        std::function<void(MainWindow&)> close;
        bool asked; // under a screen reader
    };
    const Way ways[] = {
        {"Esc", [](MainWindow& main) { QTest::keyClick(main.board(), Qt::Key_Escape); }, true},
        {"Alt+F4 or the title bar", [](MainWindow& main) { CloseByTitleBar(&main); }, true},
        {"Exit Program", [](MainWindow& main) { main.exitAction()->trigger(); }, false},
    };
    // Three ways, each with and without a screen reader and with both answers: twelve runs, each
    // on a new game.
    for (const Way& way : ways)
        for (bool listening : {false, true})
            for (bool answer : {false, true}) {
                SCOPED_TRACE(std::string(way.name) + (listening ? ", screen reader" : "") +
                             (answer ? ", Yes" : ", No"));
                GameWindows game;
                MainWindow& main = game.start();
                // Filled only in the runs that need it, and after the start, so the program has to
                // notice the reader when it closes. Declared after the game, it is destroyed
                // before it.
                std::optional<ScreenReaderOn> reader;
                if (listening)
                    reader.emplace();
                // An answer is ready even where no question is expected, so it is the recorded
                // questions that show whether one was asked.
                game.boxes.answers = {answer};
                way.close(main);
                const bool asked = listening && way.asked;
                EXPECT_EQ(game.boxes.questions, asked ? QStringList{QuitQuestion} : QStringList{});
                // Only a question answered with No keeps the window open. Where nothing is asked,
                // the answer has no effect.
                EXPECT_EQ(main.isVisible(), asked && !answer);
            }
}

TEST(MainWindow, EveryWindowHandsTheKeysBackToTheBoard) {
    GameWindows game;
    MainWindow& main = game.start();
    Edit(main, [](GameState& s) { s.preferences.confirmEndGame = false; });
    FizzlebeadWindows& w = game.windows();
    struct Way {
        const char* name;
        QAction* item;
        // Called only after the item has been triggered, so the table itself does not reach for a
        // window before it is opened.
        std::function<QWidget*()> window;
    };
    const Way ways[] = {
        {"About", main.aboutAction(), [&w] { return static_cast<QWidget*>(w.about.get()); }},
        {"Manual", main.manualAction(), [&w] { return static_cast<QWidget*>(w.manual.get()); }},
        {"Version History", main.versionHistoryAction(),
         [&w] { return static_cast<QWidget*>(w.versionHistory.get()); }},
        {"Options", main.optionsAction(), [&w] { return static_cast<QWidget*>(w.options.get()); }},
        {"Statistics", main.statisticsAction(),
         [&w] { return static_cast<QWidget*>(w.statistics.get()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The player had tabbed to the Undo button before opening it.
        main.undoButton()->setEnabled(true);
        // Qt gives no focus to a disabled button, which is why it is enabled first. With the focus
        // away from the board, the last check can pass only if closing the window moves it back.
        main.undoButton()->setFocus();
        way.item->trigger();
        QWidget* window = way.window();
        ASSERT_TRUE(window->isVisible());
        // The key goes to the child that holds the focus, as a real one would, or to the window
        // itself if none does.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(main.isVisible());
        // This asks for the main window's own focus child, which does not depend on which window
        // the desktop has made active.
        EXPECT_EQ(main.focusWidget(), main.board());
    }
}
