/*
 * Compares the sentences the game announces with exact strings, without opening a window. Rows of
 * text become a game state, real releases and undos change it, and the states before and after go
 * to the sentence functions. The outcomes passed along are written by hand, so the tests cover the
 * wording and not which outcome a release reports. Scores are stored in hundredths of a point and
 * spoken in whole points.
 */
#include <functional>
#include <gtest/gtest.h>

#include "Announcements.h"
#include "BoardText.h"
#include "EndOfGame.h"
#include "Release.h"
#include "Undo.h"

namespace fizzlebead {
namespace {

using testing::ColumnFromText;
using testing::FixedRandom;
using testing::MakeGame;

TEST(Announcements, ColourNamesAreTheColoursAPlayerSees) {
    // CyanBall is spoken as Magenta, which is why the letter C in the boards below reads as
    // magenta. The last two values lie just outside the range, one on each side, and give Empty.
    const std::pair<int32_t, const char*> names[] = {
        {EmptyCell, "Empty"}, {BlueBall, "Blue"},     {CyanBall, "Magenta"}, {GreenBall, "Green"},
        {RedBall, "Red"},     {YellowBall, "Yellow"}, {6, "Empty"},          {-1, "Empty"},
    };
    for (const auto& [colour, name] : names)
        EXPECT_EQ(ColourName(colour), name) << colour;
}

TEST(Announcements, ACellSaysItsColourItsHighlightAndItsPlaceOnce) {
    // The text rows fill the board from the bottom, so these two are rows 11 and 12, and row 10
    // above them is empty.
    GameState state = MakeGame(Standard, {"C.........R", "CCCC......R"});
    FixedRandom random(0);
    // One release highlights the block of C balls. The red ball asked about next is outside it and
    // so lacks the word "highlighted".
    ReleaseOnCell(state, random, 2, 12);
    EXPECT_EQ(CellSentence(state, {2, 12}), "Magenta, highlighted, 2, 12");
    EXPECT_EQ(CellSentence(state, {11, 12}), "Red, 11, 12");
    EXPECT_EQ(CellSentence(state, {1, 10}), "Empty, 1, 10");
    // The fraction is dropped, not rounded: 9099 is 90.99 points and is spoken as 90.
    state.position.score = 9099;
    EXPECT_EQ(StatusSentence(state), "Score 90, Standard");
    state.game.style = MegaShift;
    EXPECT_EQ(StatusSentence(state), "Score 90, MegaShift");
}

// Each case plays from a board: `prepare` brings the game to the moment
// before the outcome, `act` makes it happen.
struct OutcomeCase {
    const char* name;
    int32_t style;
    testing::Rows rows;
    std::function<void(GameState&, RandomSource&)> prepare;
    std::function<void(GameState&, RandomSource&)> act;
    // Handed to OutcomeSentence as written here; `act` does not produce it. Its last member is the
    // cursor's cell after the change, and without it the sentence has no "Now ..." part.
    Outcome outcome;
    std::string sentence;
};

void Release(GameState& state, RandomSource& random, int column, int row) {
    ReleaseOnCell(state, random, column, row);
}

TEST(Announcements, EachOutcomeIsOneShortSentence) {
    const auto nothing = [](GameState&, RandomSource&) {};
    // The first release on the block highlights it and a second one bursts it. The burst cases
    // therefore use this both to prepare and to act.
    const auto onMagenta = [](GameState& s, RandomSource& r) { Release(s, r, 2, 12); };
    // In a burst the four C balls of row 12 go, and the yellow ball falls from row 11 to row 12 in
    // column 1. Columns 2 to 10 are then empty, so it moves right to column 10, next to the red
    // balls. That is why cell 10, 12 reads yellow and cell 1, 12 empty.
    const testing::Rows board = {"Y.........R", "CCCC......R"};
    const OutcomeCase cases[] = {
        {"highlight",
         Standard,
         board,
         nothing,
         onMagenta,
         {Happening::Highlighted, {2, 12}},
         "Block of 4 magenta balls, 12 points"},
        {"lone ball",
         Standard,
         board,
         nothing,
         [](GameState& s, RandomSource& r) { Release(s, r, 1, 11); },
         {Happening::LoneBall, {1, 11}},
         "Single yellow ball, no block"},
        {"empty cell",
         Standard,
         board,
         nothing,
         [](GameState& s, RandomSource& r) { Release(s, r, 6, 12); },
         {Happening::EmptyCell, {6, 12}},
         "Empty cell, no ball"},
        {"cancel",
         Standard,
         board,
         onMagenta,
         [](GameState& s, RandomSource& r) { Release(s, r, 11, 11); },
         {Happening::HighlightRemoved, {11, 11}},
         "Highlight removed"},
        {"burst, the yellow ball falls and moves right under the cursor",
         Standard,
         board,
         onMagenta,
         onMagenta,
         {Happening::Burst, {2, 12}, Cell{10, 12}},
         "Burst 4 magenta, 12 points. Score 12. Now yellow"},
        {"burst, the cursor's cell empties",
         Standard,
         board,
         onMagenta,
         onMagenta,
         {Happening::Burst, {2, 12}, Cell{1, 12}},
         "Burst 4 magenta, 12 points. Score 12. Now empty"},
        {"burst without the cursor",
         Standard,
         board,
         onMagenta,
         onMagenta,
         {Happening::Burst, {2, 12}},
         "Burst 4 magenta, 12 points. Score 12"},
        {"undo",
         Standard,
         board,
         [](GameState& s, RandomSource& r) {
             // Highlight, then burst, so that there is a move to undo. Undoing it brings the ball
             // at 2, 12 back and the score to 0.
             Release(s, r, 2, 12);
             Release(s, r, 2, 12);
         },
         [](GameState& s, RandomSource&) { Undo(s); },
         {Happening::Undone, {0, 0}, Cell{2, 12}},
         "Undone. Score 0. Now magenta"},
        {"nothing to undo",
         Standard,
         board,
         nothing,
         nothing,
         {Happening::NothingToUndo},
         "Nothing to undo"},
        {"edge", Standard, board, nothing, nothing, {Happening::Edge}, "Edge of the board"},
        {"new game",
         Shifter,
         board,
         nothing,
         nothing,
         {Happening::NewGame},
         "New game, Shifter. Score 0"},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = MakeGame(c.style, c.rows);
        FixedRandom random(0);
        c.prepare(state, random);
        // Copied after `prepare` and before `act`, which changes the state in place. For a burst
        // this copy still has the highlighted block and the old score.
        const GameState before = state;
        c.act(state, random);
        EXPECT_EQ(OutcomeSentence(before, state, c.outcome), c.sentence);
    }
}

TEST(Announcements, FeedingStylesTellTheNextColumnTopDownOnlyWhenItChanges) {
    GameState state = MakeGame(Continuous, {"RR........."});
    // The text gives the column from the top down. The count on the next line is set by hand and
    // has to match it.
    state.position.preview = ColumnFromText("YRB"); // yellow on top, blue at the bottom
    state.position.previewCount = 3;
    EXPECT_EQ(BarColumnSentence(state), "Next column, top to bottom: yellow, red, blue");
    // Before and after are the same state here, yet the column is told: a new game announces it
    // even without a change.
    EXPECT_EQ(OutcomeSentence(state, state, {Happening::NewGame}),
              "New game, Continuous. Score 0. Next column, top to bottom: yellow, red, blue");

    // The copy keeps the same preview while the score changes, so the sentence gives the score and
    // leaves the column out.
    GameState before = state;
    state.position.score = 200;
    EXPECT_EQ(OutcomeSentence(before, state, {Happening::Undone}), "Undone. Score 2");
    // Now the earlier preview differs, and the column told is the one in the later state.
    before.position.preview = ColumnFromText("G");
    before.position.previewCount = 1;
    EXPECT_EQ(OutcomeSentence(before, state, {Happening::Undone}),
              "Undone. Score 2. Next column, top to bottom: yellow, red, blue");
    // The three balls are still in the preview, so this shows that the sentence goes by the count.
    state.position.previewCount = 0;
    EXPECT_EQ(BarColumnSentence(state), "Next column empty");
    // Standard feeds no columns, so there is nothing to say about a next one.
    state.game.style = Standard;
    EXPECT_EQ(BarColumnSentence(state), "");
}

TEST(Announcements, TheEndOfAGameTellsTheBallsLeftTheBonusTheTotalAndAGuestGame) {
    struct Case {
        testing::Rows rows;
        std::string sentence;
    };
    // The bonus in these cases is 100 less 20 for each ball left, and not below 0: 2 balls give
    // 60, 5 give 0. No two balls of one colour touch, so no block remains. The total equals the
    // bonus because the games start with no score.
    const Case cases[] = {
        {{"R.........B", "GY........C"}, "No block left. Balls left: 5, breaker bonus 0, total 0"},
        {{"R.........B"}, "No block left. Balls left: 2, breaker bonus 60, total 60"},
        {{"R.........."}, "No block left. Balls left: 1, breaker bonus 80, total 80"},
        {{}, "Board cleared. Balls left: 0, breaker bonus 100, total 100"},
    };
    for (const Case& c : cases) {
        GameState state = MakeGame(Standard, c.rows);
        const GameOverReport report = ShowGameOver(state);
        EXPECT_EQ(GameOverSentence(state, report), c.sentence);
    }
    GameState guest = MakeGame(Standard, {"R.........."});
    // Set before the game is ended. The figures match those of the one-ball case above, and the
    // flag adds just the closing sentence.
    guest.game.guest = true;
    const GameOverReport report = ShowGameOver(guest);
    EXPECT_EQ(GameOverSentence(guest, report),
              "No block left. Balls left: 1, breaker bonus 80, total 80. Guest game, not counted");
}

} // namespace
} // namespace fizzlebead
