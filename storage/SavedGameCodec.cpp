#include "SavedGameCodec.h"

#include <algorithm>

#include "ColumnQueue.h"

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

constexpr std::size_t GamesPlayedByte(int style) {
    return StatisticsOffset + StatisticsPerStyle * (style - 1);
}
constexpr std::size_t AverageScoreByte(int style) {
    return GamesPlayedByte(style) + 3;
}
constexpr std::size_t HighScoreByte(int style) {
    return GamesPlayedByte(style) + 6;
}

// Option bit b carries GameVars slot 20 - b: bit 0 PlaySounds ... bit 7 the zoom's high bit.
constexpr int OptionBitSlot(int bit) {
    return PlaySounds - bit;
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

// A style byte outside 1..4 reads as Standard.
int32_t StyleFromFile(int32_t value) {
    return value >= Standard && value <= MegaShift ? value : Standard;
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
    const GameVarsArray& vars = state.GameVars;
    SavedGameBytes bytes{};
    bytes[VersionOffset] = FileVersion;
    PutNumber(bytes, WindowTopOffset, 2, EdgeForFile(place.Top, screen.Height));
    PutNumber(bytes, WindowLeftOffset, 2, EdgeForFile(place.Left, screen.Width));
    PutNumber(bytes, ScoreOffset, 2, state.position.score / 100);

    // Row 12 lies outside play in the feeding styles and is always stored empty.
    const int storedRows = FeedsColumns(state.game.style) ? FedRows : FullRows;
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= storedRows; ++row)
            PutNumber(bytes, BoardByte(column, row), 1, state.position.board[column][row]);

    for (int style = Standard; style <= MegaShift; ++style) {
        PutNumber(bytes, GamesPlayedByte(style), 3, vars[GamesPlayed(style)]);
        PutNumber(bytes, AverageScoreByte(style), 3, vars[AverageScore(style)]);
        PutNumber(bytes, HighScoreByte(style), 2, vars[HighScore(style)] / 100);
    }

    int optionBits = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (vars[OptionBitSlot(bit)] == 1)
            optionBits |= 1 << bit;
    bytes[OptionBitsOffset] = static_cast<uint8_t>(optionBits);

    PutNumber(bytes, CurrentStyleOffset, 1, vars[CurrentStyle]);
    PutNumber(bytes, NextStyleOffset, 1, vars[NextStyle]);
    PutNumber(bytes, GuestModeOffset, 1, vars[GuestMode]);

    // The queue is stored from the preview column on, walking the ring; only
    // the feeding styles use it, the others store it empty.
    if (FeedsColumns(state.game.style)) {
        const int head =
            state.position.queueHead >= 1 && state.position.queueHead <= QueuePositions ? state.position.queueHead : 1;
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
    GameVarsArray& vars = state.GameVars;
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

    for (int style = Standard; style <= MegaShift; ++style) {
        vars[GamesPlayed(style)] = file.Number(GamesPlayedByte(style), 3);
        vars[AverageScore(style)] = file.Number(AverageScoreByte(style), 3);
        vars[HighScore(style)] = file.Number(HighScoreByte(style), 2) * 100;
    }

    const int32_t optionBits = file.Byte(OptionBitsOffset);
    for (int bit = 0; bit < 8; ++bit)
        vars[OptionBitSlot(bit)] = (optionBits >> bit) & 1;

    vars[CurrentStyle] = StyleFromFile(file.Byte(CurrentStyleOffset));
    vars[NextStyle] = StyleFromFile(file.Byte(NextStyleOffset));
    const int32_t guestMode = file.Byte(GuestModeOffset);
    vars[GuestMode] = guestMode <= 1 ? guestMode : 0;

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
