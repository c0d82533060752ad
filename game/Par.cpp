/*
 * Rates a numbered board in two ways, both from its numbered start and with the same feed.
 * ParSlice hands the position to the hint's search under a seed of its own, while GreedyScore
 * plays one line directly on a SearchBoard.
 */
#include "Par.h"

#include "BoardNumbers.h"

namespace fizzlebead {

std::vector<SearchColumn> ParFeed(int32_t number, int32_t style) {
    std::vector<SearchColumn> feed;
    if (!FeedsColumns(style))
        return feed;
    feed.reserve(ParFeedColumns);
    for (int index = 0; index < ParFeedColumns; ++index)
        feed.push_back(SearchColumnOf(FeedColumn(number, style, index)));
    return feed;
}

int32_t ParSlice(int32_t number, int32_t style, int slice, std::stop_token stop) {
    // Slice 0 gives index -1 and slice 29 gives -30, so the slices draw from different indexes,
    // all below the feed's, which start at 0.
    BoardRandom seeds(number, style, -1 - static_cast<int64_t>(slice));
    const auto seed = static_cast<uint64_t>(seeds.Random(1 << 30)) << 30 |
                      static_cast<uint64_t>(seeds.Random(1 << 30));
    return FindBestFinalScore(NumberedStart(number, style), ParFeed(number, style), seed,
                              ParSliceWork, std::move(stop));
}

int32_t GreedyScore(int32_t number, int32_t style) {
    SearchBoard board = SearchBoard::Of(NumberedStart(number, style));
    const std::vector<SearchColumn> feed = ParFeed(number, style);
    SearchMoves moves;
    for (int burst = 0; burst < 10000 && board.FindMoves(moves) > 0 && moves.count > 0; ++burst) {
        const SearchMove* biggest = &moves.move[0];
        // The strict comparison keeps the earlier of two equal blocks.
        for (int i = 1; i < moves.count; ++i)
            if (moves.move[i].size > biggest->size)
                biggest = &moves.move[i];
        board.Burst(moves, *biggest, feed);
    }
    return board.ScoreWithBonus();
}

} // namespace fizzlebead
