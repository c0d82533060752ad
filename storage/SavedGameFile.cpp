#include "SavedGameFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "SavedGameCodec.h"

namespace fizzlebead {

FileReadResult ReadSavedGameFile(const QString& path) {
    FileReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = FileReadResult::Missing;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = FileReadResult::Failed;
        result.error = file.errorString();
        return result;
    }
    result.bytes = file.read(static_cast<qint64>(SavedGameSize));
    if (file.error() != QFileDevice::NoError) {
        result.status = FileReadResult::Failed;
        result.error = file.errorString();
        result.bytes.clear();
        return result;
    }
    result.status = FileReadResult::Read;
    return result;
}

FileWriteResult WriteSavedGameFile(const QString& path, const QByteArray& bytes) {
    FileWriteResult result;
    QSaveFile file(path);
    // Never fall back to writing the file in place: that could leave it cut short.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace fizzlebead
