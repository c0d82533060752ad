/*
 * Turns a game described as text into saved-game bytes, and such bytes back into a game state, a
 * window place or rows of text. Encode fills a GameState, has EncodeSavedGame write it, and only
 * then patches row 12 into the finished bytes. Decode and DecodePlace make the same
 * DecodeSavedGame call and keep different results of it.
 */
#include "SavedGames.h"

#include "BoardText.h"
#include "ViewChoices.h"

namespace fizzlebead::e2e {

using fizzlebead::testing::ColourOf;
using fizzlebead::testing::ColumnFromText;
using fizzlebead::testing::MakeGame;
using fizzlebead::testing::SymbolOf;

SavedGameBytes Encode(const SavedGame& game) {
    GameState state = MakeGame(game.style, game.rows);
    // The state counts scores in hundredths, so 7 points become 700. The averages below are in
    // hundredths already and are copied unscaled.
    state.position.score = game.score * 100;
    for (const int32_t style : EveryStyle()) {
        const StyleStatistics& figures = game.statistics[style - 1];
        state.statistics[style].gamesPlayed = figures.gamesPlayed;
        state.statistics[style].averageScore = figures.averageScore;
        state.statistics[style].highScore = figures.highScore * 100;
    }
    state.preferences.playSounds = (game.options & PlaySoundsBit) ? 1 : 0;
    state.preferences.confirmEndGame = (game.options & ConfirmEndGameBit) ? 1 : 0;
    state.preferences.decimalAverages = (game.options & DecimalAveragesBit) ? 1 : 0;
    state.preferences.displayBursts = (game.options & DisplayBurstsBit) ? 1 : 0;
    SetZoomFactor(state, game.zoom);
    SetShapesOnBalls(state, game.shapes);
    state.position.queueHead = 1;
    // The first text goes to slot 1, where queueHead points, and the others follow it.
    for (std::size_t j = 0; j < game.queue.size(); ++j)
        state.position.queue[j + 1] = ColumnFromText(game.queue[j]);
    SavedGameBytes bytes = EncodeSavedGame(state, game.place, ScreenSize{4096, 4096});
    constexpr std::size_t BoardOffset = 7;
    // Board bytes run column by column, FullRows to each, so row 12 of the first column is byte 7
    // + 11 = 18 and of the second byte 30. An empty row12 changes nothing.
    for (std::size_t c = 0; c < game.row12.size(); ++c)
        bytes[BoardOffset + FullRows * c + (FullRows - 1)] =
            static_cast<uint8_t>(ColourOf(game.row12[c]));
    return bytes;
}

GameState Decode(const SavedGameBytes& bytes) {
    GameState state;
    DecodeSavedGame(bytes, SavedGameBytes{}, ScreenSize{4096, 4096}, state);
    return state;
}

WindowPlace DecodePlace(const SavedGameBytes& bytes) {
    GameState state;
    return DecodeSavedGame(bytes, SavedGameBytes{}, ScreenSize{4096, 4096}, state).Place;
}

std::vector<std::string> AllRows(const GameState& state) {
    std::vector<std::string> rows;
    for (int row = 1; row <= FullRows; ++row) {
        std::string text;
        for (int column = 1; column <= Columns; ++column)
            text += SymbolOf(state.position.board[column][row]);
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> PaddedRows(int32_t style, const std::vector<std::string>& bottomRows) {
    // The difference is unsigned, so bottomRows must not be longer than the style's board. Two
    // rows for Standard get ten rows of dots above them.
    std::vector<std::string> rows(RowsForStyle(style) - bottomRows.size(),
                                  std::string(Columns, '.'));
    rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
    return rows;
}

} // namespace fizzlebead::e2e
