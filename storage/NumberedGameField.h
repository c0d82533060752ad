// The numbered game's record in the companion file: its tag and its bytes.
#pragma once

#include <QByteArray>
#include <initializer_list>
#include <optional>
#include <vector>

#include "BoardNumbers.h"
#include "CompanionFile.h"

namespace fizzlebead {

inline constexpr CompanionTag NumberedGameTag = MakeCompanionTag("BNUM");
// The par found for the game's board: its number, its style, the points and
// whether its search finished.
inline constexpr CompanionTag BoardParTag = MakeCompanionTag("BPAR");

// Whole numbers as a field's bytes, each four bytes big-endian.
QByteArray EncodeNumbers(std::initializer_list<int32_t> numbers);
// Nothing for a field that does not hold exactly `count` numbers.
std::optional<std::vector<int32_t>> DecodeNumbers(const QByteArray& bytes, int count);

// Four numbers: the board number, the style, the columns entered and the
// position's mark.
QByteArray EncodeNumberedGame(const NumberedGameRecord& record);
// Nothing for a field of another length.
std::optional<NumberedGameRecord> DecodeNumberedGame(const QByteArray& bytes);

} // namespace fizzlebead
