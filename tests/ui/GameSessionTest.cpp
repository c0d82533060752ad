// The game session between the windows and the rules: what it tells the
// window for each command, when it saves, the hint's search and the burst's
// pause, told to a screen that records it.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "BoardText.h"
#include "GameSession.h"
#include "GameWindows.h"
#include "SavedGameCodec.h"
#include "SavedGameName.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

// Writes down what the session tells it, one line a call.
class RecordingScreen final : public SessionScreen {
public:
    void ShowBurst(const BurstFrame& frame) override {
        told << QString("burst %1").arg(frame.cells.size());
    }
    void ShowReply(const GameReply& reply) override {
        told << QString("show%1%2")
                    .arg(reply.boardChanged ? " board" : "",
                         reply.highlightChanged ? " highlight" : "");
    }
    void ShowHintAt(Cell cell) override {
        told << QString("hint at %1,%2").arg(cell.column).arg(cell.row);
    }
    void OpenGameOver(const GameOverHandOff&) override { told << "game over"; }
    void TellPlayer(const QString&, BoxMoment moment) override {
        told << QString("box %1").arg(static_cast<int>(moment));
    }
    bool AskQuitWithoutSaving(const QString&) override {
        told << "ask quit";
        return quit;
    }
    std::optional<QPoint> UntoldPlace() const override { return std::nullopt; }
    ScreenSize Screen() const override { return {800, 600}; }

    QStringList told;
    bool quit = false;
};

// A widget that writes down the keys it gets into the same record.
class KeyRecorder final : public QWidget {
public:
    explicit KeyRecorder(QStringList& told) : told_(told) {}

protected:
    void keyPressEvent(QKeyEvent* event) override { told_ << "key " + event->text(); }

private:
    QStringList& told_;
};

const QString Box(BoxMoment moment) {
    return QString("box %1").arg(static_cast<int>(moment));
}

class Session : public ::testing::Test {
protected:
    // A session on the scratch folder's saved game; `realPause` holds the
    // burst pictures on a timer as the program does.
    std::unique_ptr<GameSession> Start(bool realPause = false, int autosave = 1000) {
        SessionServices services;
        services.random = std::make_unique<SeededRandom>(3);
        services.savedGamePath = scratch.savedGame();
        services.autosaveMilliseconds = autosave;
        if (!realPause)
            services.pause = [](int, QObject*, std::function<void()> then) { then(); };
        auto session = std::make_unique<GameSession>(std::move(services), screen);
        session->LoadSavedGame();
        return session;
    }

    ScratchDirectory scratch;
    RecordingScreen screen;
};

// Bursting the green pair first joins the four reds.
const Rows Pairs = {"........G..", "......RRGRR"};

TEST_F(Session, EachCommandTellsTheScreenWhatItDid) {
    struct Case {
        const char* name;
        std::function<void(GameSession&)> act;
        QStringList told;
    };
    const Case cases[] = {
        {"a release highlights",
         [](GameSession& s) {
             // One release: a highlight, nothing more.
             s.Release({9, 12}, std::nullopt);
         },
         {"show highlight"}},
        {"a second release bursts, and the pictures show first",
         [](GameSession& s) {
             s.Release({9, 12}, std::nullopt);
             s.Release({9, 12}, std::nullopt);
         },
         {"show highlight", "burst 2", "show board"}},
        {"undo after a burst",
         [](GameSession& s) {
             s.Release({9, 12}, std::nullopt);
             s.Release({9, 12}, std::nullopt);
             s.Undo();
         },
         {"show highlight", "burst 2", "show board", "show board"}},
        {"nothing under a dialog",
         [](GameSession& s) {
             s.DialogOpened();
             s.Release({9, 12}, std::nullopt);
             s.Undo();
             s.NewGame();
             s.StartHint();
         },
         {}},
        {"a new game", [](GameSession& s) { s.NewGame(); }, {"show board"}},
    };
    for (const Case& c : cases) {
        auto session = Start();
        session->Load(MakeGame(Standard, Pairs));
        screen.told.clear();
        c.act(*session);
        EXPECT_EQ(screen.told, c.told) << c.name;
        EXPECT_FALSE(session->HintRunning()) << c.name;
    }
}

TEST_F(Session, LoadsAndSavesTellingThePlayerWhatWentWrong) {
    {
        // No saved game yet: the player hears that one was made.
        auto session = Start();
        EXPECT_EQ(screen.told, QStringList{Box(BoxMoment::Starting)});
        screen.told.clear();
        EXPECT_EQ(session->Save().status, SaveResult::Saved);
        EXPECT_TRUE(session->SaveAtExit());
        EXPECT_TRUE(screen.told.isEmpty());
    }
    EXPECT_EQ(QFile(scratch.savedGame()).size(), SavedGameSize);

    // A folder in the file's place that cannot be moved aside: a save during
    // play says so, and the save at exit asks whether to end without it.
    screen.told.clear();
    auto session = Start();
    screen.told.clear();
    ASSERT_TRUE(QFile::remove(scratch.savedGame()));
    for (const QString& folder :
         {scratch.savedGame(), scratch.savedGame() + QLatin1String(SavedGameBackupSuffix)}) {
        ASSERT_TRUE(QDir().mkdir(folder));
        QFile keep(folder + "/keep");
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    }
    session->ResetStatistics();
    EXPECT_EQ(screen.told, (QStringList{"show", Box(BoxMoment::Playing)}));
    screen.told.clear();
    screen.quit = false;
    EXPECT_FALSE(session->SaveAtExit()) << "the player stays";
    screen.quit = true;
    EXPECT_TRUE(session->SaveAtExit());
    EXPECT_EQ(screen.told, (QStringList{"ask quit", "ask quit"}));
}

// Soon after each burst and each undo the game is on disk, quietly, so an
// end without warning loses at most the last move; a highlight alone writes
// nothing.
TEST_F(Session, ABurstAndAnUndoReachTheDiskSoonAfter) {
    auto session = Start(false, 0);
    session->Load(MakeGame(Standard, Pairs));
    screen.told.clear();
    const auto onDisk = [&] {
        const GameState state = SavedGameOnDisk(scratch.savedGame());
        return std::make_pair(state.position.board, state.position.score);
    };
    const auto inPlay = [&] {
        return std::make_pair(session->State().position.board, session->State().position.score);
    };
    const auto settled = [] { QCoreApplication::processEvents(); };
    ASSERT_EQ(session->Save().status, SaveResult::Saved);
    const auto loaded = onDisk();

    session->Release({9, 12}, std::nullopt);
    settled();
    EXPECT_EQ(onDisk(), loaded) << "a highlight is no move";
    session->Release({9, 12}, std::nullopt);
    settled();
    EXPECT_EQ(onDisk(), inPlay());
    EXPECT_EQ(onDisk().second, 200);
    session->Undo();
    settled();
    EXPECT_EQ(onDisk(), loaded);
    EXPECT_TRUE(screen.told.filter("box").isEmpty());
}

TEST_F(Session, AHintShowsItsBlockUnlessAKeyCancelsIt) {
    auto session = Start();
    session->Load(MakeGame(Standard, Pairs));
    screen.told.clear();
    session->StartHint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session->HintRunning(); }, 5000));
    EXPECT_EQ(screen.told, (QStringList{"hint at 9,11", "show highlight"}));

    session->Release({1, 1}, std::nullopt);
    screen.told.clear();
    QWidget anywhere;
    session->StartHint();
    QTest::keyClick(&anywhere, Qt::Key_Right);
    EXPECT_FALSE(session->HintRunning());
    QTest::qWait(50);
    EXPECT_TRUE(screen.told.isEmpty()) << "a cancelled search shows nothing";
}

TEST_F(Session, AKeyPressedDuringTheBurstsPauseIsHandledAfterIt) {
    auto session = Start(true);
    session->Load(MakeGame(Standard, Pairs));
    KeyRecorder keys(screen.told);
    session->Release({9, 12}, std::nullopt);
    screen.told.clear();
    QElapsedTimer clock;
    clock.start();
    session->Release({9, 12}, std::nullopt);
    QTest::keyClick(&keys, Qt::Key_A);
    EXPECT_EQ(screen.told, QStringList{"burst 2"}) << "the key waits, the board is not shown yet";
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.told.size() == 3; }, 2000));
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_EQ(screen.told, (QStringList{"burst 2", "show board", "key a"}));
}

} // namespace
