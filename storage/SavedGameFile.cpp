#include "SavedGameFile.h"

#include "SavedGameCodec.h"

namespace fizzlebead {

static_assert(SavedGameReadLimit == static_cast<qsizetype>(SavedGameSize) + 1);

bool IsSavedGame(const QByteArray& bytes) {
    return !bytes.isEmpty() && bytes.size() <= static_cast<qsizetype>(SavedGameSize) &&
           static_cast<uint8_t>(bytes[0]) == 1;
}

QString SavedGameBackupPath(const QString& path) {
    return path + QLatin1String(SavedGameBackupSuffix);
}

} // namespace fizzlebead
