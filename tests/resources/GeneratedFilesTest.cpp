// The pictures, icons and sounds in the source tree are exactly what the
// generator makes now.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList FilesUnder(const QString& root) {
    QStringList files;
    for (const char* folder : {"pictures", "shapes", "icons", "sounds"}) {
        QDirIterator it(root + "/" + folder, QDir::Files);
        while (it.hasNext()) {
            // Paths are kept relative to the root, so that lists from two different trees can be
            // compared.
            files << QDir(root).relativeFilePath(it.next());
        }
    }
    // QDirIterator promises no order, so the list is sorted before it is compared.
    files.sort();
    return files;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(GeneratedFiles, SourceTreeMatchesAFreshRunOfTheGenerator) {
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    QProcess generator;
    generator.start(FIZZLEBEAD_RESGEN, {fresh.path()});
    // The limit is two minutes, in milliseconds. A generator that could not be started fails here
    // too.
    ASSERT_TRUE(generator.waitForFinished(120000));
    // The exit code means something only after a normal exit, so this is checked first.
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QString committed = FIZZLEBEAD_RESOURCE_DIR;
    const QStringList files = FilesUnder(fresh.path());
    // The loop below visits only freshly made files. Comparing the lists also catches a file in
    // the source tree that the generator no longer makes.
    EXPECT_EQ(files, FilesUnder(committed));
    EXPECT_EQ(files.size(), 21 + 20 + 8 + 5 + 1 + 1 + 6);
    for (const QString& file : files) {
        EXPECT_TRUE(Contents(fresh.path() + "/" + file) == Contents(committed + "/" + file))
            << file.toStdString() << " differs: run fizzlebead_resgen and commit its output";
    }
}
