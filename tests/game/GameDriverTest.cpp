// The game's commands as the windows give them, each answered with what the
// windows show: the changed cells, the burst frame, the cue the player
// hears, the screen reader's sentence, the finished game and the save.
#include <gtest/gtest.h>

#include <functional>

#include "BoardText.h"
#include "GameDriver.h"

namespace fizzlebead {
namespace {

using testing::FixedRandom;
using testing::MakeGame;
using testing::Rows;

// A red pair to burst; the blue pair below keeps the game going.
const Rows RedPair = {"RR.........", "GYBBGYGYGYG"};
// The red pair's left ball.
const Cell RedPairLeft{1, 11};
// A red pair whose burst leaves no move.
const Rows LastPair = {"RR.........", "GYGYGYGYGYG"};
// Ten reds in a row: a big burst.
const Rows TenReds = {"BB.........", "RRRRRRRRRRG"};

using Command = std::function<GameReply(GameDriver&)>;

// Columns and rows count from 1, with row 12 at the bottom, so the first line of a two-line board
// is row 11.
GameReply Release(GameDriver& driver, int column, int row) {
    return driver.Release(Cell{column, row});
}
// The red pair highlighted, then burst.
void BurstRedPair(GameDriver& driver) {
    // The first release highlights the pair and the second, landing on the highlighted block,
    // bursts it; a release elsewhere would cancel the highlight instead. On LastPair the same two
    // releases also end the game.
    Release(driver, 1, 11);
    Release(driver, 1, 11);
}

// The defaults describe a reply that reports nothing, so a case names just the fields its command
// sets, and an effect it does not name fails the test. The cases use designated initializers,
// which must follow the order of these fields: a field moved here has to move in the cases too.
struct Expected {
    bool highlightChanged = false;
    bool boardChanged = false;
    bool newGame = false;
    size_t changedCells = 0;
    Cue cue = Cue::None;
    const char* sentence = "";
    bool burstFrame = false;
    bool big = false;
    bool gameOver = false;
    Cue gameOverCue = Cue::None;
    bool saveNow = false;
};

// A case loads its rows with the two preferences set, lets before bring the game to the point of
// interest, and then compares the reply to command alone with expected.
struct Case {
    const char* what;
    Rows rows;
    bool sounds;
    bool bursts; // Display Bursts
    std::function<void(GameDriver&)> before;
    Command command;
    Expected expected;
};

TEST(GameDriver, AnswersEachCommandWithWhatTheWindowsShow) {
    const auto none = [](GameDriver&) {};
    // Several cases repeat another with one setting changed, to show what that setting governs:
    // without sounds a burst loses its cue but keeps its frame and sentence, and without burst
    // pictures it loses just the frame. The counts for new games come from the 11 × 12 = 132 cells
    // of a full board: two balls that match what was there leave 130 changed, one leaves 131.
    const Case cases[] = {
        {"a release on a pair highlights it",
         RedPair,
         true,
         true,
         none,
         [](GameDriver& d) { return Release(d, 2, 11); },
         {.highlightChanged = true,
          .changedCells = 2,
          .sentence = "Block of 2 red balls, 2 points"}},
        {"a release off the highlight cancels it",
         RedPair,
         true,
         true,
         [](GameDriver& d) { Release(d, 1, 11); },
         [](GameDriver& d) { return Release(d, 5, 12); },
         {.highlightChanged = true, .changedCells = 2, .sentence = "Highlight removed"}},
        {"a release on an empty cell does nothing",
         RedPair,
         true,
         true,
         none,
         [](GameDriver& d) { return Release(d, 1, 1); },
         {.sentence = "Empty cell, no ball"}},
        {"a release on a lone ball does nothing",
         RedPair,
         true,
         true,
         none,
         [](GameDriver& d) { return Release(d, 1, 12); },
         {.sentence = "Single green ball, no block"}},
        {"a release far off the board does nothing",
         RedPair,
         true,
         true,
         none,
         [](GameDriver& d) { return Release(d, -5, 400); },
         {}},
        {"a burst",
         RedPair,
         true,
         true,
         [](GameDriver& d) { Release(d, 1, 11); },
         [](GameDriver& d) { return Release(d, 1, 11); },
         {.boardChanged = true,
          .changedCells = 2,
          .cue = Cue::Pop1,
          .sentence = "Burst 2 red, 2 points. Score 2",
          .burstFrame = true}},
        {"a burst without sounds",
         RedPair,
         false,
         true,
         [](GameDriver& d) { Release(d, 1, 11); },
         [](GameDriver& d) { return Release(d, 1, 11); },
         {.boardChanged = true,
          .changedCells = 2,
          .sentence = "Burst 2 red, 2 points. Score 2",
          .burstFrame = true}},
        {"a burst without burst pictures",
         RedPair,
         true,
         false,
         [](GameDriver& d) { Release(d, 1, 11); },
         [](GameDriver& d) { return Release(d, 1, 11); },
         {.boardChanged = true,
          .changedCells = 2,
          .cue = Cue::Pop1,
          .sentence = "Burst 2 red, 2 points. Score 2"}},
        {"a big burst",
         TenReds,
         true,
         true,
         [](GameDriver& d) { Release(d, 1, 12); },
         [](GameDriver& d) { return Release(d, 1, 12); },
         // The blue pair falls and moves right with the columns.
         {.boardChanged = true,
          .changedCells = 12,
          .cue = Cue::Pop2,
          .sentence = "Burst 10 red, 90 points. Score 90",
          .burstFrame = true,
          .big = true}},
        {"a burst that leaves no move ends the game and saves it",
         LastPair,
         true,
         true,
         [](GameDriver& d) { Release(d, 1, 11); },
         [](GameDriver& d) { return Release(d, 1, 11); },
         {.boardChanged = true,
          .changedCells = 2,
          .cue = Cue::Pop1,
          .sentence = "Burst 2 red, 2 points. Score 2",
          .burstFrame = true,
          .gameOver = true,
          .gameOverCue = Cue::HiScore,
          .saveNow = true}},
        {"the end of a game without sounds",
         LastPair,
         false,
         true,
         [](GameDriver& d) { Release(d, 1, 11); },
         [](GameDriver& d) { return Release(d, 1, 11); },
         {.boardChanged = true,
          .changedCells = 2,
          .sentence = "Burst 2 red, 2 points. Score 2",
          .burstFrame = true,
          .gameOver = true,
          .saveNow = true}},
        {"undo",
         RedPair,
         true,
         true,
         BurstRedPair,
         [](GameDriver& d) { return d.Undo(RedPairLeft); },
         {.boardChanged = true,
          .changedCells = 2,
          .cue = Cue::Undo,
          .sentence = "Undone. Score 0. Now red"}},
        {"undo without sounds",
         RedPair,
         false,
         true,
         BurstRedPair,
         [](GameDriver& d) { return d.Undo(); },
         {.boardChanged = true, .changedCells = 2, .sentence = "Undone. Score 0"}},
        {"undo with nothing to undo",
         RedPair,
         true,
         true,
         none,
         [](GameDriver& d) { return d.Undo(); },
         {.sentence = "Nothing to undo"}},
        {"undo a second time",
         RedPair,
         true,
         true,
         [](GameDriver& d) {
             // One burst can be taken back once: the first undo uses it up, so the command under
             // test finds nothing left.
             BurstRedPair(d);
             d.Undo();
         },
         [](GameDriver& d) { return d.Undo(); },
         {.sentence = "Nothing to undo"}},
        // New games deal board 1, the number the fixed source picks: two of
        // its balls match what was there before.
        {"a new game counts the game left and saves it",
         RedPair,
         true,
         true,
         none,
         [](GameDriver& d) { return d.NewGame(); },
         {.boardChanged = true,
          .newGame = true,
          .changedCells = 130,
          .cue = Cue::NewGame,
          .sentence = "New game, Standard. Score 0",
          .saveNow = true}},
        {"a new game after a guest game saves nothing",
         RedPair,
         false,
         true,
         [](GameDriver& d) {
             // The guest flag is set on a copy of the state, which has to be loaded back before
             // the driver sees it.
             GameState guest = d.State();
             guest.game.guest = 1;
             d.Load(guest);
         },
         [](GameDriver& d) { return d.NewGame(); },
         {.boardChanged = true,
          .newGame = true,
          .changedCells = 130,
          .sentence = "New game, Standard. Score 0"}},
        {"the Game Over window closing begins the next game",
         LastPair,
         true,
         true,
         BurstRedPair,
         [](GameDriver& d) { return d.GameOverClosed(); },
         {.boardChanged = true,
          .newGame = true,
          .changedCells = 131, // one ball of board 1 matches
          .cue = Cue::NewGame,
          .sentence = "New game, Standard. Score 0",
          .saveNow = true}},
        {"a reset of the statistics is saved at once",
         RedPair,
         true,
         true,
         none,
         [](GameDriver& d) { return d.ResetStatistics(); },
         {.saveNow = true}},
        {"stored options change nothing on the screen",
         RedPair,
         true,
         true,
         none,
         [](GameDriver& d) { return d.StoreOptions(CurrentOptions(d.State())); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new driver for each case keeps the highlight, undo and statistics of one from reaching
        // the next.
        GameDriver driver(std::make_unique<FixedRandom>(0)); // every new ball is blue
        GameState start = MakeGame(Standard, c.rows);
        // The preferences are set before Load, since the driver plays from the state it is given
        // there.
        start.preferences.playSounds = c.sounds ? 1 : 0;
        start.preferences.displayBursts = c.bursts ? 1 : 0;
        driver.Load(start);
        c.before(driver);
        const GameReply reply = c.command(driver);
        const Expected& e = c.expected;

        EXPECT_EQ(reply.highlightChanged, e.highlightChanged);
        EXPECT_EQ(reply.boardChanged, e.boardChanged);
        EXPECT_EQ(reply.newGame, e.newGame);
        // Only the number of cells is compared here; the next test checks which cells they are.
        EXPECT_EQ(reply.changedCells.size(), e.changedCells);
        EXPECT_EQ(reply.cue, e.cue);
        EXPECT_EQ(reply.sentence, std::string(e.sentence));
        EXPECT_EQ(reply.burst.has_value(), e.burstFrame);
        // A failed EXPECT does not stop the test, so the optional is checked again before it is
        // read.
        if (reply.burst) {
            EXPECT_EQ(reply.burst->big, e.big);
            // The one big burst in the table is the ten reds; the others are pairs.
            EXPECT_EQ(reply.burst->cells.size(), e.big ? 10u : 2u);
            // The frame holds the board from before the burst, but with the highlight switched
            // off.
            EXPECT_EQ(reply.burst->under.highlight.shown, 0);
        }
        EXPECT_EQ(reply.gameOver.has_value(), e.gameOver);
        if (reply.gameOver) {
            // The finished game carries a cue of its own, apart from the reply's: the last burst
            // of LastPair gives Pop1 there and HiScore here. With sounds off both are None.
            EXPECT_EQ(reply.gameOver->cue, e.gameOverCue);
        }
        // A save is asked for when a game ends, when a new game follows one that was not a
        // guest's, and when the statistics are reset. Highlights, undo and bursts that leave a
        // move do not ask for one.
        EXPECT_EQ(reply.saveNow, e.saveNow);
    }
}

TEST(GameDriver, ReportsTheCellsThatChangedAndTheFrameUnderTheBursts) {
    GameDriver driver(std::make_unique<FixedRandom>(0));
    driver.Load(MakeGame(Standard, TenReds));
    // The ten reds touch one another, so a release on any of them highlights the whole row; the
    // second release on the same cell bursts it.
    Release(driver, 3, 12);
    // This has to be a copy taken between the two releases, because the burst changes the driver's
    // own state.
    const GameState highlighted = driver.State();
    const GameReply reply = Release(driver, 3, 12);

    // The reds went and the blue pair fell, its columns closing up to the
    // right: the cells where a ball came, went or changed, nothing else.
    std::vector<std::pair<int, int>> changed;
    // The pairs go into a vector in the order reported, so the comparison below also fixes that
    // order: column by column, and from the top down within a column.
    for (const Cell& cell : reply.changedCells)
        changed.emplace_back(cell.column, cell.row);
    std::vector<std::pair<int, int>> expected;
    // Row 11 changes only in columns 1 and 2, which the blue balls leave. Row 12 changes in
    // columns 1 to 8 from red to empty and in 9 and 10 from red to blue. The green ball in column
    // 11 stays, which makes 2 + 10 = 12 cells.
    for (int column = 1; column <= 10; ++column) {
        if (column <= 2)
            expected.emplace_back(column, 11);
        expected.emplace_back(column, 12);
    }
    EXPECT_EQ(changed, expected);
    // An ASSERT stops the test here if there is no frame, before the next line reads it.
    ASSERT_TRUE(reply.burst);
    // The pictures are drawn over the board as it was before the burst, so the reds must still be
    // in it, while the driver's state has already moved on to the board below.
    EXPECT_EQ(reply.burst->under.position.board, highlighted.position.board);
    EXPECT_EQ(testing::BoardText(driver.State()),
              testing::ExpectedBoard(FullRows, {"........BBG"}));
}

TEST(GameDriver, AsksBeforeANewGameOnlyWhileAGameIsInProgress) {
    GameDriver driver(std::make_unique<FixedRandom>(0));
    // LastPair still has one move, so the loaded game counts as in progress, and one burst is
    // enough to finish it later in the test.
    GameState start = MakeGame(Standard, LastPair);
    start.preferences.confirmEndGame = 1;
    driver.Load(start);
    EXPECT_TRUE(driver.NewGameNeedsQuestion());
    // The same board with the option off shows that a game in progress is not enough by itself to
    // bring up the question.
    start.preferences.confirmEndGame = 0;
    driver.Load(start);
    EXPECT_FALSE(driver.NewGameNeedsQuestion());
    // The option goes back on for the rest of the test; with it off, the last check could not tell
    // whether the new game is in progress.
    start.preferences.confirmEndGame = 1;
    driver.Load(start);
    // Bursting the red pair leaves no move, so the game is over when GameOverClosed is called.
    BurstRedPair(driver);
    // The hand-off begins the next game without asking, and it is in progress.
    EXPECT_TRUE(driver.GameOverClosed().newGame);
    EXPECT_TRUE(driver.NewGameNeedsQuestion());
}

} // namespace
} // namespace fizzlebead
