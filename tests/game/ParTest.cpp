// Par: the hint's search playing a numbered board from its start, knowing
// every column that will enter.
#include <gtest/gtest.h>

#include "BoardNumbers.h"
#include "GameDriver.h"
#include "Par.h"

namespace fizzlebead {
namespace {

TEST(Par, OneSliceAlreadyBeatsGreedyPlayOnTheSameDeal) {
    for (const int32_t style : EveryStyle())
        for (const int32_t number : {17, 654321}) {
            SCOPED_TRACE(::testing::Message() << "style " << style << ", board " << number);
            const int32_t greedy = GreedyScore(number, style);
            EXPECT_GT(greedy, 0);
            EXPECT_GE(ParSlice(number, style, 0), greedy);
        }
}

TEST(Par, TheFeedItKnowsIsTheColumnsTheGameFeeds) {
    const std::vector<SearchColumn> feed = ParFeed(4711, MegaShift);
    ASSERT_EQ(feed.size(), static_cast<size_t>(ParFeedColumns));
    EXPECT_TRUE(ParFeed(4711, Standard).empty());

    GameDriver driver(std::make_unique<SeededRandom>(8));
    GameState state;
    state.preferences.nextStyle = MegaShift;
    driver.Load(state);
    driver.PlayBoard(4711);
    EXPECT_EQ(SearchBoard::Of(driver.State()).cell,
              SearchBoard::Of(NumberedStart(4711, MegaShift)).cell);
    // Whatever enters next, the preview shows it: it is the feed's column
    // at the count of columns entered.
    for (int burst = 0; burst < 40; ++burst) {
        const GameState& now = driver.State();
        EXPECT_EQ(SearchColumnOf(now.position.preview),
                  feed[static_cast<size_t>(now.position.columnsEntered)]);
        SearchMoves moves;
        if (SearchBoard::Of(now).FindMoves(moves) == 0 || moves.count == 0)
            break;
        const Cell block{moves.move[0].column, moves.move[0].row};
        driver.Release(block);
        driver.Release(block);
    }
    EXPECT_GT(driver.State().position.columnsEntered, 0);
}

TEST(Par, AStoppedSliceSaysItFoundNothing) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(ParSlice(99, Standard, 0, stop.get_token()), -1);
}

} // namespace
} // namespace fizzlebead
