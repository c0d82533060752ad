#include "SavedGameCodec.h"

#include <algorithm>

#include "ColumnQueue.h"
#include "ViewChoices.h"

namespace fizzlebead {

namespace {

// Where each field lies in the file.
constexpr std::size_t VersionOffset = 0;
constexpr std::size_t WindowTopOffset = 1;
constexpr std::size_t WindowLeftOffset = 3;
constexpr std::size_t ScoreOffset = 5;
constexpr std::size_t BoardOffset = 7;
constexpr std::size_t StatisticsOffset = 139;
constexpr std::size_t StatisticsPerStyle = 8;
constexpr std::size_t OptionBitsOffset = 171;
constexpr std::size_t CurrentStyleOffset = 172;
constexpr std::size_t NextStyleOffset = 173;
constexpr std::size_t GuestModeOffset = 174;
constexpr std::size_t QueueOffset = 175;

constexpr uint8_t FileVersion = 1;
constexpr uint8_t DefaultOptionBits = 15; // sounds, confirmation, decimals and bursts on
constexpr int32_t LargestColour = YellowBall;

constexpr std::size_t BoardByte(int column, int row) {
    return BoardOffset + FullRows * (column - 1) + (row - 1);
}

constexpr std::size_t QueueByte(int queueColumn, int cell) {
    return QueueOffset + QueueCells * (queueColumn - 1) + (cell - 1);
}

// A style's figures lie in its statistics slot: games played in 3 bytes, the
// average in 3, the high score in whole points in 2.
constexpr std::size_t GamesPlayedByte(const StyleRules& rules) {
    return StatisticsOffset + StatisticsPerStyle * static_cast<std::size_t>(rules.statisticsSlot);
}
constexpr std::size_t AverageScoreByte(const StyleRules& rules) {
    return GamesPlayedByte(rules) + 3;
}
constexpr std::size_t HighScoreByte(const StyleRules& rules) {
    return GamesPlayedByte(rules) + 6;
}

// The option byte, bit 0 first: Play Sounds, Confirm End Game, Decimal
// Averages, Display Bursts, the guest game, the shapes on the balls, and the
// zoom factor less one in bits 6 (low) and 7 (high). Files written before the
// view existed hold 0 in bits 5..7: factor 1, no shapes.
constexpr int PlaySoundsBit = 0;
constexpr int ConfirmEndGameBit = 1;
constexpr int DecimalAveragesBit = 2;
constexpr int DisplayBurstsBit = 3;
constexpr int GuestGameBit = 4;
constexpr int ShapesOnBallsBit = 5;
constexpr int ZoomLowBit = 6;
constexpr int ZoomHighBit = 7;

uint8_t OptionBits(const GameState& state) {
    const Preferences& preferences = state.preferences;
    const int zoomSteps = ZoomFactor(state) - 1;
    const bool bits[8] = {
        preferences.playSounds,    preferences.confirmEndGame, preferences.decimalAverages,
        preferences.displayBursts, state.game.guest,           preferences.shapesOnBalls,
        (zoomSteps & 1) != 0,      (zoomSteps & 2) != 0};
    int optionBits = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (bits[bit])
            optionBits |= 1 << bit;
    return static_cast<uint8_t>(optionBits);
}

void ReadOptionBits(int32_t optionBits, GameState& state) {
    const auto bit = [optionBits](int number) { return ((optionBits >> number) & 1) != 0; };
    Preferences& preferences = state.preferences;
    preferences.playSounds = bit(PlaySoundsBit);
    preferences.confirmEndGame = bit(ConfirmEndGameBit);
    preferences.decimalAverages = bit(DecimalAveragesBit);
    preferences.displayBursts = bit(DisplayBurstsBit);
    state.game.guest = bit(GuestGameBit);
    preferences.shapesOnBalls = bit(ShapesOnBallsBit);
    preferences.zoom = 1 + (bit(ZoomLowBit) ? 1 : 0) + (bit(ZoomHighBit) ? 2 : 0);
}

// Writes value into `size` bytes, high byte first. A value that does not fit
// is written as the largest the field holds; a negative one as 0.
void PutNumber(SavedGameBytes& bytes, std::size_t offset, std::size_t size, int64_t value) {
    const int64_t largest = (int64_t{1} << (8 * size)) - 1;
    uint64_t fitted = static_cast<uint64_t>(std::clamp<int64_t>(value, 0, largest));
    for (std::size_t i = size; i-- > 0;) {
        bytes[offset + i] = static_cast<uint8_t>(fitted & 0xFF);
        fitted >>= 8;
    }
}

// A window edge is kept only when it lies on the screen: not negative and at
// most the screen's size along it.
int64_t EdgeForFile(int32_t edge, int32_t screenSize) {
    return edge >= 0 && edge <= screenSize ? edge : 0;
}

// A style byte that is no style reads as Standard.
int32_t StyleFromFile(int32_t value) {
    return IsGameStyle(value) ? value : Standard;
}

// A board or queue byte above the last colour reads as an empty cell.
int32_t CellFromFile(int32_t value) {
    return value <= LargestColour ? value : EmptyCell;
}

// The bytes of a file as read: a byte past the end of a short file reads as
// the default file's byte at that offset.
class FileBytes {
public:
    FileBytes(std::span<const uint8_t> bytes, const SavedGameBytes& defaults)
        : bytes_(bytes), defaults_(defaults) {}

    int32_t Byte(std::size_t offset) const {
        return offset < bytes_.size() ? bytes_[offset] : defaults_[offset];
    }

    // A number of `size` bytes, high byte first.
    int32_t Number(std::size_t offset, std::size_t size) const {
        int32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value = value * 256 + Byte(offset + i);
        return value;
    }

private:
    std::span<const uint8_t> bytes_;
    const SavedGameBytes& defaults_;
};

} // namespace

SavedGameBytes DefaultSavedGame(RandomSource& random) {
    SavedGameBytes bytes{};
    bytes[VersionOffset] = FileVersion;
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= FullRows; ++row)
            bytes[BoardByte(column, row)] = static_cast<uint8_t>(RandomColour(random));
    bytes[OptionBitsOffset] = DefaultOptionBits;
    bytes[CurrentStyleOffset] = Standard;
    bytes[NextStyleOffset] = Standard;
    return bytes;
}

SavedGameBytes EncodeSavedGame(const GameState& state, WindowPlace place, ScreenSize screen) {
    SavedGameBytes bytes{};
    bytes[VersionOffset] = FileVersion;
    PutNumber(bytes, WindowTopOffset, 2, EdgeForFile(place.Top, screen.Height));
    PutNumber(bytes, WindowLeftOffset, 2, EdgeForFile(place.Left, screen.Width));
    PutNumber(bytes, ScoreOffset, 2, state.position.score / 100);

    // Row 12 lies outside play in the feeding styles and is always stored empty.
    const int storedRows = RowsForStyle(state.game.style);
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= storedRows; ++row)
            PutNumber(bytes, BoardByte(column, row), 1, state.position.board[column][row]);

    for (const StyleRules& rules : GameStyles) {
        const StyleFigures& figures = state.statistics[rules.style];
        PutNumber(bytes, GamesPlayedByte(rules), 3, figures.gamesPlayed);
        PutNumber(bytes, AverageScoreByte(rules), 3, figures.averageScore);
        PutNumber(bytes, HighScoreByte(rules), 2, figures.highScore / 100);
    }

    bytes[OptionBitsOffset] = OptionBits(state);
    PutNumber(bytes, CurrentStyleOffset, 1, state.game.style);
    PutNumber(bytes, NextStyleOffset, 1, state.preferences.nextStyle);
    PutNumber(bytes, GuestModeOffset, 1, state.preferences.guestMode ? 1 : 0);

    // The queue is stored from the preview column on, walking the ring; only
    // the feeding styles use it, the others store it empty.
    if (FeedsColumns(state.game.style)) {
        const int head = state.position.queueHead >= 1 && state.position.queueHead <= QueuePositions
                             ? state.position.queueHead
                             : 1;
        for (int queueColumn = 1; queueColumn <= QueueCells; ++queueColumn) {
            const QueueColumn& column = state.position.queue[RingPosition(head, queueColumn - 1)];
            for (int cell = 1; cell <= QueueCells; ++cell)
                PutNumber(bytes, QueueByte(queueColumn, cell), 1, column[cell]);
        }
    }
    return bytes;
}

DecodedGame DecodeSavedGame(std::span<const uint8_t> bytes, const SavedGameBytes& defaults,
                            ScreenSize screen, GameState& state) {
    const FileBytes file(bytes, defaults);
    DecodedGame decoded;

    // An edge is taken only when it lies below the screen's size.
    const int32_t top = file.Number(WindowTopOffset, 2);
    decoded.Place.Top = top < screen.Height ? top : 0;
    const int32_t left = file.Number(WindowLeftOffset, 2);
    decoded.Place.Left = left < screen.Width ? left : 0;

    state.position.score = file.Number(ScoreOffset, 2) * 100;

    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= FullRows; ++row)
            state.position.board[column][row] = CellFromFile(file.Byte(BoardByte(column, row)));

    for (const StyleRules& rules : GameStyles) {
        StyleFigures& figures = state.statistics[rules.style];
        figures.gamesPlayed = file.Number(GamesPlayedByte(rules), 3);
        figures.averageScore = file.Number(AverageScoreByte(rules), 3);
        figures.highScore = file.Number(HighScoreByte(rules), 2) * 100;
    }

    ReadOptionBits(file.Byte(OptionBitsOffset), state);
    state.game.style = StyleFromFile(file.Byte(CurrentStyleOffset));
    state.preferences.nextStyle = StyleFromFile(file.Byte(NextStyleOffset));
    // A guest mode byte above 1 reads as off.
    state.preferences.guestMode = file.Byte(GuestModeOffset) == 1;

    for (int position = 1; position <= QueueCells; ++position)
        for (int cell = 1; cell <= QueueCells; ++cell) {
            const int32_t value = CellFromFile(file.Byte(QueueByte(position, cell)));
            state.position.queue[position][cell] = value;
            if (value != EmptyCell)
                decoded.StoredQueueEmpty = false;
        }
    return decoded;
}

} // namespace fizzlebead
