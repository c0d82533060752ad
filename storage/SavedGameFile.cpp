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
    // Unbuffered, so that a short write (a full disk) shows here: a buffered
    // flush takes it for success and the commit would put a cut-short file in
    // place of the old one. Writing on after a short write gives the system's
    // reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            result.error = file.errorString();
            file.cancelWriting();
            return result;
        }
        written += n;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace fizzlebead
