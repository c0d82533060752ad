// The saved-game file's bytes: where each field lies, how it is written and
// read back, and what a damaged or short file reads as.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ColumnQueue.h"
#include "SavedGameCodec.h"
#include "SavedGameFixtures.h"
#include "StartUp.h"

namespace fizzlebead {
namespace {

using fixtures::Bytes;
using fixtures::IsRefilledColumn;
using fixtures::SampleGame;

// Fixes the saved-game file byte by byte: 296 bytes holding version, window place, score, board,
// statistics, options, styles, guest mode and queue, in that order. Encoding and decoding are
// checked apart against fixed offsets and then together in a round trip, so an error made alike on
// both sides still shows. Sample games from the fixtures are the usual input, and the limits for
// the window place come from this screen size. The last tests carry a decoded game on through
// RestoreLoadedGame, which needs the StoredQueueEmpty flag that decoding returns.
constexpr ScreenSize Screen{1920, 1080};

// Reads a field with its highest byte first: 1 and 2 give 1 * 256 + 2 = 258. The fields read here
// are one to three bytes long, so the result fits an int32_t and is not negative.
int32_t Number(const SavedGameBytes& bytes, std::size_t offset, std::size_t size) {
    int32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value * 256 + bytes[offset + i];
    return value;
}

TEST(SavedGameCodec, DefaultFileDealsTheBoardInFileOrder) {
    SeededRandom random(7);
    // A second generator with the same seed repeats the draws, so the board must take the first
    // 132 of them, in file order, with no other draw before or between.
    SeededRandom replay(7);
    const SavedGameBytes bytes = DefaultSavedGame(random);

    EXPECT_EQ(bytes[0], 1);
    for (std::size_t i = 1; i <= 6; ++i)
        EXPECT_EQ(bytes[i], 0) << "window or score byte " << i;
    for (std::size_t i = 7; i < 139; ++i)
        EXPECT_EQ(bytes[i], RandomColour(replay)) << "board byte " << i;
    for (std::size_t i = 139; i < 171; ++i)
        EXPECT_EQ(bytes[i], 0) << "statistics byte " << i;
    // 15 sets the low four option bits and leaves bit 4, the guest game, clear.
    EXPECT_EQ(bytes[171], 15);
    EXPECT_EQ(bytes[172], 1);
    EXPECT_EQ(bytes[173], 1);
    EXPECT_EQ(bytes[174], 0);
    for (std::size_t i = 175; i < 296; ++i)
        EXPECT_EQ(bytes[i], 0) << "queue byte " << i;
}

TEST(SavedGameCodec, WritesEachFieldAtItsOffset) {
    GameState state = SampleGame(Continuous);
    // The state counts in hundredths and the file in whole points: 180099 becomes 1800, which is
    // 0x0708.
    state.statistics[Continuous].highScore = 0x0708 * 100 + 99; // hundredths are dropped
    const SavedGameBytes bytes = EncodeSavedGame(state, {.Left = 258, .Top = 300}, Screen);

    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(Number(bytes, 1, 2), 300);
    EXPECT_EQ(Number(bytes, 3, 2), 258);
    EXPECT_EQ(Number(bytes, 5, 2), 12345);

    // Board column by column, each from row 1 down; row 12 stored empty here.
    EXPECT_EQ(bytes[7 + 5], state.position.board[1][6]);
    // Column c, row r lies at 7 + 12 * (c - 1) + (r - 1), so column 2, row 5 is byte 23.
    EXPECT_EQ(bytes[7 + 12 + 4], state.position.board[2][5]);
    EXPECT_EQ(bytes[7 + 120 + 10], state.position.board[11][11]);
    // The state has a ball in this cell of row 12, so the zero checked next comes from the encoder
    // and not from an empty sample.
    EXPECT_EQ(state.position.board[1][12], 1);
    EXPECT_EQ(bytes[7 + 11], 0);
    EXPECT_EQ(bytes[7 + 120 + 11], 0);

    // Statistics: 3 + 3 + 2 bytes per style, Standard first.
    EXPECT_EQ(Number(bytes, 139, 3), 0x010203);
    // Style s starts at 139 + 8 * (s - 1): Continuous is 2 and starts at 147, with its average at
    // 150 and its high score at 153.
    EXPECT_EQ(Number(bytes, 147, 3), 0x020406);
    EXPECT_EQ(Number(bytes, 150, 3), 0x040508);
    EXPECT_EQ(Number(bytes, 153, 2), 0x0708);
    EXPECT_EQ(Number(bytes, 169, 2), 0x0708 + 4);

    // 0x55 sets every other bit, so two neighbouring options written in each other's place would
    // show.
    EXPECT_EQ(bytes[171], 0x55);
    EXPECT_EQ(bytes[172], Continuous);
    EXPECT_EQ(bytes[173], Shifter);
    EXPECT_EQ(bytes[174], 1);

    // The queue walks the ring from QueueHead 21: 21, 22, 1, ..., 9.
    const int storedPositions[] = {21, 22, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Stored column 3 is ring position 1 and starts at 175 + 22 = 197; the last cell of column 11
    // is byte 295, the last of the file.
    for (int j = 1; j <= 11; ++j)
        for (int k = 1; k <= 11; ++k)
            EXPECT_EQ(bytes[175 + 11 * (j - 1) + (k - 1)],
                      state.position.queue[storedPositions[j - 1]][k])
                << "queue column " << j << " cell " << k;
}

TEST(SavedGameCodec, StandardAndShifterKeepRow12AndStoreNoQueue) {
    for (const int32_t style : {Standard, Shifter}) {
        SCOPED_TRACE(style);
        const SavedGameBytes bytes = EncodeSavedGame(SampleGame(style), {}, Screen);
        EXPECT_EQ(bytes[7 + 11], 1);
        for (std::size_t i = 175; i < 296; ++i)
            ASSERT_EQ(bytes[i], 0) << "queue byte " << i;
    }
}

TEST(SavedGameCodec, RoundTripKeepsEveryField) {
    for (const int32_t style : EveryStyle()) {
        SCOPED_TRACE(style);
        const GameState saved = SampleGame(style);
        GameState loaded;
        // 1919 and 1079 are the largest place that reads back on this screen, since a value equal
        // to the width or height reads as 0. No defaults are passed because the file has its full
        // length.
        const DecodedGame decoded = DecodeSavedGame(
            Bytes(EncodeSavedGame(saved, {.Left = 1919, .Top = 1079}, Screen)), {}, Screen, loaded);

        EXPECT_EQ(decoded.Place.Left, 1919);
        EXPECT_EQ(decoded.Place.Top, 1079);
        EXPECT_EQ(loaded.position.score, saved.position.score);
        EXPECT_EQ(loaded.statistics, saved.statistics);
        EXPECT_EQ(loaded.preferences, saved.preferences);
        EXPECT_EQ(loaded.game.style, saved.game.style);
        EXPECT_EQ(loaded.game.guest, saved.game.guest);
        // Feeding styles lose row 12 on the way to the file, so the board expected back is the
        // saved one with that row emptied.
        BoardCells expectedBoard = saved.position.board;
        if (FeedsColumns(style))
            for (int column = 1; column <= Columns; ++column)
                expectedBoard[column][FullRows] = EmptyCell;
        EXPECT_EQ(loaded.position.board, expectedBoard);

        EXPECT_EQ(decoded.StoredQueueEmpty, !FeedsColumns(style));
        if (FeedsColumns(style)) {
            // The file keeps no queue head: the eleven columns come back from position 1 on,
            // wherever they were saved from, so what was in ring position 1 lands in 3.
            for (int j = 1; j <= 11; ++j)
                EXPECT_EQ(loaded.position.queue[j], saved.position.queue[RingPosition(21, j - 1)]);
        }
    }
}

// Reading: one byte of a good file changed, and what its field then reads as.
struct ReadRule {
    std::string name;
    std::vector<std::pair<std::size_t, uint8_t>> patch;
    std::function<int32_t(const GameState&, const DecodedGame&)> field;
    int32_t expected;
};

TEST(SavedGameCodec, ReadsEachFieldByItsRule) {
    // Wraps a reader of the state alone in the two-argument form the table needs, and casts so
    // that fields of other types compare as int32_t.
    auto of = [](auto read) {
        return [read](const GameState& s, const DecodedGame&) {
            return static_cast<int32_t>(read(s));
        };
    };
    auto games = of([](const GameState& s) { return s.statistics[Standard].gamesPlayed; });
    auto average = of([](const GameState& s) { return s.statistics[Continuous].averageScore; });
    auto high = [&of](int32_t style) {
        return of([style](const GameState& s) { return s.statistics[style].highScore; });
    };
    auto zoom = of([](const GameState& s) { return s.preferences.zoom; });
    auto guestGame = of([](const GameState& s) { return s.game.guest; });
    auto sounds = of([](const GameState& s) { return s.preferences.playSounds; });
    auto style = of([](const GameState& s) { return s.game.style; });
    auto nextStyle = of([](const GameState& s) { return s.preferences.nextStyle; });
    auto guestMode = of([](const GameState& s) { return s.preferences.guestMode; });
    auto board = [](int column, int row) {
        return [column, row](const GameState& s, const DecodedGame&) {
            return s.position.board[column][row];
        };
    };
    auto queue = [](int position, int cell) {
        return [position, cell](const GameState& s, const DecodedGame&) {
            return s.position.queue[position][cell];
        };
    };
    auto top = [](const GameState&, const DecodedGame& d) { return d.Place.Top; };
    auto left = [](const GameState&, const DecodedGame& d) { return d.Place.Left; };
    auto score = [](const GameState& s, const DecodedGame&) { return s.position.score; };

    // Bytes 26, 26 are 26 * 256 + 26 = 6682 points, held in the state as 668200. 0x0437 is 1079
    // and still on the screen, while 0x0438 is 1080 and reads as 0. A cell above 5 reads as empty,
    // a style outside 1 to 4 as Standard, and a guest mode other than 1 as 0. In the board, 7 + 12
    // * 4 + 2 = 57 is column 5, row 3.
    const std::vector<ReadRule> rules = {
        {"26 in the window top", {{1, 0}, {2, 26}}, top, 26},
        {"26 in the score", {{5, 26}, {6, 26}}, score, 6682 * 100},
        {"26 in games played", {{139, 26}, {140, 0}, {141, 26}}, games, 0x1A001A},
        {"26 in the average", {{150, 26}, {151, 26}, {152, 26}}, average, 0x1A1A1A},
        {"26 in the high score", {{169, 26}, {170, 26}}, high(MegaShift), 6682 * 100},
        {"top one below the height", {{1, 0x04}, {2, 0x37}}, top, 1079},
        {"top equal to the height", {{1, 0x04}, {2, 0x38}}, top, 0},
        {"left equal to the width", {{3, 0x07}, {4, 0x80}}, left, 0},
        {"left beyond the width", {{3, 0xFF}, {4, 0xFF}}, left, 0},
        {"largest high score", {{145, 0xFF}, {146, 0xFF}}, high(Standard), 6553500},
        {"option bits all set: zoom 4", {{171, 0xFF}}, zoom, 4},
        {"option bit 4 is the guest game", {{171, 0x10}}, guestGame, 1},
        {"option bit 4 alone leaves sounds off", {{171, 0x10}}, sounds, 0},
        {"board byte 5", {{7, 5}}, board(1, 1), 5},
        {"board byte 6", {{7 + 12 * 4 + 2, 6}}, board(5, 3), 0},
        {"board byte 255", {{138, 255}}, board(11, 12), 0},
        {"current style 4", {{172, 4}}, style, MegaShift},
        {"current style 0", {{172, 0}}, style, Standard},
        {"current style 5", {{172, 5}}, style, Standard},
        {"next style 0", {{173, 0}}, nextStyle, Standard},
        {"next style 255", {{173, 255}}, nextStyle, Standard},
        {"guest mode 1", {{174, 1}}, guestMode, 1},
        {"guest mode 2", {{174, 2}}, guestMode, 0},
        {"guest mode 26", {{174, 26}}, guestMode, 0},
        {"queue byte 5", {{175, 5}}, queue(1, 1), 5},
        {"queue byte 6", {{175 + 11 * 3 + 4, 6}}, queue(4, 5), 0},
        {"queue byte 26", {{295, 26}}, queue(11, 11), 0},
    };

    // Continuous stores a queue, so the queue rules start from a file where that part is in use.
    const SavedGameBytes good = EncodeSavedGame(SampleGame(Continuous), {}, Screen);
    for (const ReadRule& rule : rules) {
        SavedGameBytes bytes = good;
        for (const auto& [offset, value] : rule.patch)
            bytes[offset] = value;
        GameState state;
        const DecodedGame decoded = DecodeSavedGame(Bytes(bytes), {}, Screen, state);
        EXPECT_EQ(rule.field(state, decoded), rule.expected) << rule.name;
    }
}

// Writing: a value set in the state and the bytes its field then holds.
struct WriteRule {
    std::string name;
    std::function<void(GameState&, WindowPlace&)> set;
    std::size_t offset;
    std::size_t size;
    int32_t expected;
};

TEST(SavedGameCodec, WritesValuesThatDoNotFitAsTheFieldsLimit) {
    // Scores are cut to whole points and then limited: 6553599 gives 65535, and 6553600 would give
    // 65536 and is held at 65535. Three-byte fields stop at 16777215, and negative values become
    // 0. The window place differs: a value past the screen is written as 0 and not as the limit,
    // and one equal to the height is written as it stands, although reading turns it into 0. Cell
    // [3][4] is byte 7 + 24 + 3 = 34.
    const std::vector<WriteRule> rules = {
        {"top equal to the height", [](GameState&, WindowPlace& p) { p.Top = 1080; }, 1, 2, 1080},
        {"top beyond the height", [](GameState&, WindowPlace& p) { p.Top = 1081; }, 1, 2, 0},
        {"left equal to the width", [](GameState&, WindowPlace& p) { p.Left = 1920; }, 3, 2, 1920},
        {"negative top", [](GameState&, WindowPlace& p) { p.Top = -8; }, 1, 2, 0},
        {"negative left", [](GameState&, WindowPlace& p) { p.Left = -1; }, 3, 2, 0},
        {"score of 65535 points", [](GameState& s, WindowPlace&) { s.position.score = 6553599; }, 5,
         2, 65535},
        {"score of 65536 points", [](GameState& s, WindowPlace&) { s.position.score = 6553600; }, 5,
         2, 65535},
        {"negative score", [](GameState& s, WindowPlace&) { s.position.score = -500; }, 5, 2, 0},
        {"high score of 70000 points",
         [](GameState& s, WindowPlace&) { s.statistics[2].highScore = 7000000; }, 153, 2, 65535},
        {"high score in hundredths",
         [](GameState& s, WindowPlace&) { s.statistics[3].highScore = 12399; }, 161, 2, 123},
        {"average above 16777215",
         [](GameState& s, WindowPlace&) { s.statistics[1].averageScore = 16777216; }, 142, 3,
         16777215},
        {"games above 16777215",
         [](GameState& s, WindowPlace&) { s.statistics[4].gamesPlayed = 0x7FFFFFFF; }, 163, 3,
         16777215},
        {"negative games", [](GameState& s, WindowPlace&) { s.statistics[1].gamesPlayed = -3; },
         139, 3, 0},
        {"board cell out of range", [](GameState& s, WindowPlace&) { s.position.board[3][4] = -1; },
         7 + 24 + 3, 1, 0},
    };

    for (const WriteRule& rule : rules) {
        GameState state = SampleGame(Standard);
        WindowPlace place{.Left = 10, .Top = 20};
        rule.set(state, place);
        const SavedGameBytes bytes = EncodeSavedGame(state, place, Screen);
        EXPECT_EQ(Number(bytes, rule.offset, rule.size), rule.expected) << rule.name;
    }
}

TEST(SavedGameCodec, ShortFileReadsTheMissingBytesAsANewFile) {
    SeededRandom random(3);
    // The defaults supply whatever bytes the file lacks, and their board is dealt at random, so
    // they are kept to compare with.
    const SavedGameBytes defaults = DefaultSavedGame(random);
    const SavedGameBytes full = EncodeSavedGame(SampleGame(Continuous), {}, Screen);

    {
        SCOPED_TRACE("a file of the version byte alone");
        const uint8_t one[] = {1};
        GameState state;
        const DecodedGame decoded = DecodeSavedGame(one, defaults, Screen, state);
        GameState fresh;
        DecodeSavedGame(Bytes(defaults), defaults, Screen, fresh);
        EXPECT_EQ(state.position.board, fresh.position.board);
        EXPECT_EQ(state.statistics, fresh.statistics);
        EXPECT_EQ(state.preferences, fresh.preferences);
        EXPECT_EQ(state.game, fresh.game);
        EXPECT_EQ(state.position.score, 0);
        EXPECT_EQ(decoded.Place.Top, 0);
        EXPECT_EQ(decoded.Place.Left, 0);
        EXPECT_TRUE(decoded.StoredQueueEmpty);
        EXPECT_EQ(state.preferences.playSounds, 1);
        EXPECT_EQ(state.game.guest, 0);
        EXPECT_EQ(state.game.style, Standard);
        EXPECT_EQ(state.statistics[1].gamesPlayed, 0);
    }
    {
        SCOPED_TRACE("a file cut inside the Continuous games played");
        GameState state;
        // Bytes 0 to 147 remain: the Standard statistics are whole, and of the three bytes of
        // Continuous games played just the first is left.
        DecodeSavedGame(std::span(full).first(148), defaults, Screen, state);
        GameState whole;
        DecodeSavedGame(Bytes(full), defaults, Screen, whole);
        EXPECT_EQ(state.position.board, whole.position.board);
        EXPECT_EQ(state.statistics[1].gamesPlayed, whole.statistics[1].gamesPlayed);
        // Filling in goes by byte and not by field: the first byte, 2, stays and two zeros follow,
        // which gives 131072 where the whole file has 0x020406.
        EXPECT_EQ(state.statistics[2].gamesPlayed, full[147] * 65536);
        EXPECT_EQ(state.statistics[2].averageScore, 0);
        EXPECT_EQ(state.statistics[4].highScore, 0);
        EXPECT_EQ(state.preferences.displayBursts, 1);
        EXPECT_EQ(state.game.style, Standard);
        EXPECT_EQ(state.preferences.nextStyle, Standard);
    }
    {
        SCOPED_TRACE("a file cut inside the board");
        GameState state;
        // 19 bytes end exactly after board column 1, so column 2 starts with the default byte at
        // 19.
        DecodeSavedGame(std::span(full).first(7 + 12), defaults, Screen, state);
        EXPECT_EQ(state.position.board[1][5], SampleGame(Continuous).position.board[1][5]);
        EXPECT_EQ(state.position.board[2][1], defaults[7 + 12]);
        EXPECT_EQ(state.position.board[11][12], defaults[138]);
    }
}

// Start-up keeps the ten stored columns after the preview and refills the rest.
TEST(SavedGameCodec, StartUpRefillsTheQueueAroundTheStoredColumns) {
    SeededRandom random(11);
    {
        SCOPED_TRACE("an empty stored queue");
        GameState state;
        SavedGameBytes bytes = EncodeSavedGame(SampleGame(Standard), {}, Screen);
        const DecodedGame decoded = DecodeSavedGame(Bytes(bytes), {}, Screen, state);
        ASSERT_TRUE(decoded.StoredQueueEmpty);
        RestoreLoadedGame(state, random, decoded.StoredQueueEmpty);
        for (int position = 1; position <= QueuePositions; ++position)
            EXPECT_TRUE(IsRefilledColumn(state.position.queue[position])) << position;
    }
    {
        SCOPED_TRACE("a stored queue of single balls hanging at the top");
        SavedGameBytes bytes = EncodeSavedGame(SampleGame(Continuous), {}, Screen);
        for (std::size_t i = 175; i < 296; ++i)
            bytes[i] = (i - 175) % 11 == 0 ? 4 : 0; // a column no refill makes
        GameState state;
        const DecodedGame decoded = DecodeSavedGame(Bytes(bytes), {}, Screen, state);
        ASSERT_FALSE(decoded.StoredQueueEmpty);
        RestoreLoadedGame(state, random, decoded.StoredQueueEmpty);
        const QueueColumn hanging = {0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int position = 1; position <= 10; ++position)
            EXPECT_EQ(state.position.queue[position], hanging) << position;
        // Eleven columns are stored but ten are kept in place: position 11 is refilled along with
        // those the file does not hold.
        for (int position = 11; position <= QueuePositions; ++position)
            EXPECT_TRUE(IsRefilledColumn(state.position.queue[position])) << position;
        EXPECT_EQ(state.position.preview, hanging);
        EXPECT_EQ(state.position.previewCount, 1);
    }
    {
        SCOPED_TRACE("a stored queue of bytes that all read as empty");
        SavedGameBytes bytes = EncodeSavedGame(SampleGame(Continuous), {}, Screen);
        // 200 is no colour and reads as 0, so emptiness is judged by the cells as read and not by
        // the raw bytes.
        for (std::size_t i = 175; i < 296; ++i)
            bytes[i] = 200;
        GameState state;
        EXPECT_TRUE(DecodeSavedGame(Bytes(bytes), {}, Screen, state).StoredQueueEmpty);
    }
}

TEST(SavedGameCodec, FeedingGameResumesWithTheSamePreviewColumn) {
    for (const int32_t style : {Continuous, MegaShift}) {
        SCOPED_TRACE(style);
        SeededRandom random(5);
        GameState saved = SampleGame(style);
        for (int position = 1; position <= QueuePositions; ++position)
            QueueColumnRefill(saved, random, position);
        // The head goes from 1 to 12 and then to 19, so the eleven stored columns are positions 19
        // to 22 and then 1 to 7.
        saved.position.queueHead = 1;
        AdvanceQueue(saved, random, 11);
        AdvanceQueue(saved, random, 7); // QueueHead 19: the stored queue wraps the ring

        GameState loaded;
        const DecodedGame decoded =
            DecodeSavedGame(Bytes(EncodeSavedGame(saved, {}, Screen)), {}, Screen, loaded);
        RestoreLoadedGame(loaded, random, decoded.StoredQueueEmpty);

        EXPECT_EQ(loaded.position.preview, saved.position.preview);
        EXPECT_EQ(loaded.position.previewCount, saved.position.previewCount);
        // Position 5 after loading holds what was in ring position 1 before. Ten are compared
        // because start-up refills the eleventh.
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(loaded.position.queue[j], saved.position.queue[RingPosition(19, j - 1)]) << j;
        // Row 12 is out of play in feeding styles, so its cells come back empty even where the
        // saved board had balls.
        EXPECT_EQ(loaded.position.rowsInPlay, 11);
        for (int column = 1; column <= Columns; ++column)
            EXPECT_EQ(loaded.position.board[column][FullRows], EmptyCell);
    }
}

} // namespace
} // namespace fizzlebead
