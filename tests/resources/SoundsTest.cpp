// The six recordings: their wave headers exactly as the game has always had
// them, sound that starts and ends in silence without clipping, and each cue
// played from its own recording.
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdlib>

#include "GuiApplication.h"
#include "SoundCues.h"

namespace {

// Checks each recording against one table of expected facts, which all three tests loop over.
// ReadRecording brings in the whole file, Samples turns what follows the header into numbers, and
// the tests then look at the header bytes, at the loudness and at the path given for each cue. A
// recording that is replaced needs its row changed to match, since size, rate and sample width are
// compared exactly.
struct RecordingFacts {
    fizzlebead::Cue cue;
    const char* name;
    quint32 sampleRate;
    quint16 bits;
    quint32 dataBytes;
};

const RecordingFacts Recordings[] = {
    {fizzlebead::Cue::Pop1, "POP1", 11025, 16, 4876},
    {fizzlebead::Cue::Pop2, "POP2", 22050, 16, 42434},
    {fizzlebead::Cue::HiScore, "HISCORE", 11025, 16, 47214},
    {fizzlebead::Cue::GameOver, "GAMEOVER", 11025, 8, 16288},
    {fizzlebead::Cue::NewGame, "NEWGAME", 11025, 16, 23922},
    {fizzlebead::Cue::Undo, "UNDO", 22050, 16, 12324},
};

// A file that cannot be opened gives an empty array, which the callers catch by its size or by the
// empty sample list made from it.
QByteArray ReadRecording(const char* name) {
    EnsureGuiApplication();
    QFile file(QString(":/sounds/%1.wav").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Samples from -1 to 1.
QList<double> Samples(const QByteArray& wave, int bits) {
    QList<double> samples;
    const auto* data = reinterpret_cast<const uchar*>(wave.constData()) + 44;
    // An empty array gives a negative count, -22 at 16 bits, so the loop is skipped and the list
    // stays empty.
    const int count = (wave.size() - 44) / (bits / 8);
    for (int i = 0; i < count; ++i) {
        // 8-bit samples are unsigned with silence at 128 and 16-bit ones are signed, so byte 192
        // and value 16384 both become 0.5.
        samples << (bits == 8 ? (data[i] - 128) / 128.0
                              : qFromLittleEndian<qint16>(data + 2 * i) / 32768.0);
    }
    return samples;
}

} // namespace

TEST(Recordings, HeadersAreExactlyThoseOfTheGamesRecordings) {
    for (const RecordingFacts& r : Recordings) {
        SCOPED_TRACE(r.name);
        const QByteArray wave = ReadRecording(r.name);
        // Stops here on a short file, before the reads through d below could run past its end.
        ASSERT_EQ(wave.size(), 44 + qsizetype(r.dataBytes));
        const auto* d = reinterpret_cast<const uchar*>(wave.constData());
        EXPECT_EQ(wave.mid(0, 4), "RIFF");
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 4), quint32(wave.size() - 8));
        EXPECT_EQ(wave.mid(8, 4), "WAVE");
        EXPECT_EQ(wave.mid(12, 4), "fmt ");
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 16), 16u);
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 20), 1); // PCM
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 22), 1); // mono
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 24), r.sampleRate);
        // With one channel, bytes per second are rate times sample width: 11025 * 16 / 8 = 22050.
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 28), r.sampleRate * r.bits / 8);
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 32), r.bits / 8);
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 34), r.bits);
        EXPECT_EQ(wave.mid(36, 4), "data");
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 40), r.dataBytes);
    }
}

TEST(Recordings, AreAudibleUnclippedAndStartAndEndInSilence) {
    for (const RecordingFacts& r : Recordings) {
        SCOPED_TRACE(r.name);
        const QList<double> samples = Samples(ReadRecording(r.name), r.bits);
        ASSERT_FALSE(samples.isEmpty());
        double peak = 0;
        for (double s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.5);
        EXPECT_LT(peak, 0.95);
        // Allows one step from silence at 8 bits (1/128 is about 0.0078) and up to 327 at 16 bits.
        EXPECT_LT(std::abs(samples.first()), 0.01);
        EXPECT_LT(std::abs(samples.last()), 0.01);
    }
}

TEST(CuePlayer, PlaysEachCueFromItsOwnRecording) {
    EnsureGuiApplication();
    for (const RecordingFacts& r : Recordings) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(fizzlebead::RecordingPath(r.cue), QString(":/sounds/%1.wav").arg(r.name));
    }
    EXPECT_TRUE(fizzlebead::RecordingPath(fizzlebead::Cue::None).isEmpty());
}
