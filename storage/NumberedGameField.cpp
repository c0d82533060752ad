/*
 * Turns 32-bit numbers into big-endian field bytes and back; the record functions sit on the
 * number pair and must keep the same order of four.
 */
#include "NumberedGameField.h"

#include <QtEndian>

namespace fizzlebead {

QByteArray EncodeNumbers(std::initializer_list<int32_t> numbers) {
    QByteArray bytes;
    for (const int32_t number : numbers) {
        char at[4];
        // A negative number keeps its bit pattern: -2 is stored as FF FF FF FE.
        qToBigEndian(static_cast<quint32>(number), at);
        bytes.append(at, 4);
    }
    return bytes;
}

std::optional<std::vector<int32_t>> DecodeNumbers(const QByteArray& bytes, int count) {
    // Checked first, since the loop reads 4 * count bytes unchecked; for count 4 only 16 bytes
    // pass.
    if (bytes.size() != qsizetype{4} * count)
        return std::nullopt;
    std::vector<int32_t> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(static_cast<int32_t>(qFromBigEndian<quint32>(bytes.constData() + 4 * i)));
    return numbers;
}

QByteArray EncodeNumberedGame(const NumberedGameRecord& record) {
    return EncodeNumbers({record.number, record.style, record.columnsEntered,
                          static_cast<int32_t>(record.positionMark)});
}

std::optional<NumberedGameRecord> DecodeNumberedGame(const QByteArray& bytes) {
    const std::optional<std::vector<int32_t>> numbers = DecodeNumbers(bytes, 4);
    if (!numbers)
        return std::nullopt;
    const std::vector<int32_t>& n = *numbers;
    // A mark of 2^31 or more travels as a negative number; this cast restores it.
    return NumberedGameRecord{n[0], n[1], n[2], static_cast<uint32_t>(n[3])};
}

} // namespace fizzlebead
