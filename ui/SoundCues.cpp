#include "SoundCues.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <map>
#include <memory>
#include <optional>

// The recordings sit in a static library; calling its resource initialiser
// by name makes the linker keep them.
static void LinkCarriedResources() {
    Q_INIT_RESOURCE(fizzlebead_resources);
}

namespace fizzlebead {

namespace {

// Recordings carry upper-case names of letters and digits.
bool IsRecordingName(const QString& name) {
    if (name.isEmpty()) {
        return false;
    }
    for (QChar c : name) {
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) {
            return false;
        }
    }
    return true;
}

struct Recording {
    QAudioFormat format;
    QByteArray samples;
};

// A mono PCM wave of 8 or 16 bits whose "fmt " chunk is directly followed by
// its "data" chunk; anything else is no recording of ours.
std::optional<Recording> ReadRecording(const QString& name) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray wave = file.readAll();
    if (wave.size() < 44 || !wave.startsWith("RIFF") || wave.mid(8, 8) != "WAVEfmt " ||
        wave.mid(36, 4) != "data") {
        return std::nullopt;
    }
    const auto* header = reinterpret_cast<const uchar*>(wave.constData());
    const quint16 formatTag = qFromLittleEndian<quint16>(header + 20);
    const quint16 channels = qFromLittleEndian<quint16>(header + 22);
    const quint32 rate = qFromLittleEndian<quint32>(header + 24);
    const quint16 bits = qFromLittleEndian<quint16>(header + 34);
    const quint32 size = qFromLittleEndian<quint32>(header + 40);
    if (qFromLittleEndian<quint32>(header + 16) != 16 || formatTag != 1 || channels != 1 ||
        (bits != 8 && bits != 16) || rate == 0 || rate > 192000 ||
        size > quint32(wave.size() - 44)) {
        return std::nullopt;
    }
    Recording recording;
    recording.format.setSampleRate(static_cast<int>(rate));
    recording.format.setChannelCount(1);
    recording.format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    recording.samples = wave.mid(44, static_cast<qsizetype>(size));
    return recording;
}

} // namespace

struct AudioCuePlayer::Impl {
    // Each recording is read on its cue's first use, so start-up opens
    // nothing; a name without a usable recording is remembered as such.
    std::map<QString, std::optional<Recording>> recordings;
    QBuffer playing;
    std::unique_ptr<QAudioSink> output;

    void Stop() {
        if (output) {
            output->stop();
            output.reset();
        }
        playing.close();
    }
};

AudioCuePlayer::AudioCuePlayer() : impl_(new Impl) {
    LinkCarriedResources();
}

AudioCuePlayer::~AudioCuePlayer() {
    impl_->Stop();
    delete impl_;
}

void AudioCuePlayer::PlayCue(const QString& name) {
    // One cue at a time: whatever still plays is cut off.
    impl_->Stop();
    const QString key = name.toUpper();
    if (!IsRecordingName(key)) {
        return;
    }
    auto found = impl_->recordings.find(key);
    if (found == impl_->recordings.end()) {
        found = impl_->recordings.emplace(key, ReadRecording(key)).first;
    }
    if (!found->second) {
        return;
    }
    const Recording& recording = *found->second;
    // Without an audio device, or one that cannot take the recording: silence.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(recording.format)) {
        return;
    }
    impl_->playing.setData(recording.samples);
    impl_->playing.open(QIODevice::ReadOnly);
    impl_->output = std::make_unique<QAudioSink>(device, recording.format);
    // Plays on in the audio machinery; PlayCue returns at once.
    impl_->output->start(&impl_->playing);
}

} // namespace fizzlebead
