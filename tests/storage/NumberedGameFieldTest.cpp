// The numbered game's record in the companion file: it comes back as it was
// written, a field of another size is none, and it is taken up only on the
// position it was written with.
#include <gtest/gtest.h>

#include "BoardNumbers.h"
#include "NumberedGameField.h"
#include "SavedGameCodec.h"
#include "StartUp.h"

namespace fizzlebead {
namespace {

TEST(NumberedGameField, ComesBackAsWrittenAndRefusesOtherSizes) {
    const NumberedGameRecord record{LargestBoardNumber, MegaShift, 123456, 0xDEADBEEFu};
    const std::optional<NumberedGameRecord> back = DecodeNumberedGame(EncodeNumberedGame(record));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->number, record.number);
    EXPECT_EQ(back->style, record.style);
    EXPECT_EQ(back->columnsEntered, record.columnsEntered);
    EXPECT_EQ(back->positionMark, record.positionMark);
    for (const QByteArray& bytes :
         {QByteArray(), EncodeNumberedGame(record).chopped(1), EncodeNumberedGame(record) + 'x'})
        EXPECT_FALSE(DecodeNumberedGame(bytes).has_value()) << bytes.size();
}

// A game written to the saved game and read back as start-up reads it.
GameState ThroughTheSavedGame(const GameState& state) {
    const SavedGameBytes bytes = EncodeSavedGame(state, WindowPlace{}, ScreenSize{800, 600});
    GameState loaded;
    SeededRandom random(3);
    const DecodedGame decoded = DecodeSavedGame(bytes, bytes, ScreenSize{800, 600}, loaded);
    RestoreLoadedGame(loaded, random, decoded.StoredQueueEmpty);
    return loaded;
}

TEST(NumberedGameField, IsTakenUpOnlyOnThePositionItWasWrittenWith) {
    for (const int32_t style : EveryStyle()) {
        SCOPED_TRACE(style);
        GameState state = NumberedStart(808, style);
        state.position.columnsEntered = 7;
        if (FeedsColumns(style))
            FillQueueFromFeed(state, 7);
        const NumberedGameRecord record = RecordOf(state);

        GameState same = ThroughTheSavedGame(state);
        ASSERT_TRUE(ResumeNumberedGame(same, record));
        EXPECT_EQ(same.game.boardNumber, 808);
        if (FeedsColumns(style)) {
            // The columns go on entering from where they were.
            EXPECT_EQ(same.position.columnsEntered, 7);
            EXPECT_EQ(same.position.preview, state.position.preview);
        }

        GameState scored = state;
        scored.position.score = 100;
        GameState other = ThroughTheSavedGame(scored);
        EXPECT_FALSE(ResumeNumberedGame(other, record));
        EXPECT_EQ(other.game.boardNumber, 0);
    }
}

} // namespace
} // namespace fizzlebead
