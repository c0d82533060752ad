#include "SoundCues.h"

#include <QFile>
#include <QtEndian>
#include <map>
#include <optional>

#include "AudioPlugin.h"

// The recordings sit in a static library; calling its resource initialiser
// by name makes the linker keep them.
static void LinkCarriedResources() {
    Q_INIT_RESOURCE(fizzlebead_resources);
}

namespace fizzlebead {

namespace {

// A mono PCM wave of 8 or 16 bits whose "fmt " chunk is directly followed by
// its "data" chunk; anything else is no recording of ours.
std::optional<CueSamples> ReadRecording(Cue cue) {
    QFile file(RecordingPath(cue));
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
    CueSamples recording;
    recording.sampleRate = static_cast<int>(rate);
    recording.bitsPerSample = bits;
    recording.samples = wave.mid(44, static_cast<qsizetype>(size));
    return recording;
}

} // namespace

QString RecordingPath(Cue cue) {
    const char* name = "";
    switch (cue) {
    case Cue::Pop1:
        name = "POP1";
        break;
    case Cue::Pop2:
        name = "POP2";
        break;
    case Cue::HiScore:
        name = "HISCORE";
        break;
    case Cue::GameOver:
        name = "GAMEOVER";
        break;
    case Cue::NewGame:
        name = "NEWGAME";
        break;
    case Cue::Undo:
        name = "UNDO";
        break;
    case Cue::None:
        return QString();
    }
    return QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name));
}

struct AudioCuePlayer::Impl {
    // Each recording is read on its cue's first use, so start-up opens
    // nothing; a cue without a usable recording is remembered as such.
    std::map<Cue, std::optional<CueSamples>> recordings;
    OutputLoader loadOutput;
    // Opened, or found missing, at the first cue that has a recording.
    bool outputTried = false;
    std::unique_ptr<CueOutput> output;
};

AudioCuePlayer::AudioCuePlayer(OutputLoader loadOutput) : impl_(std::make_unique<Impl>()) {
    LinkCarriedResources();
    impl_->loadOutput = loadOutput ? std::move(loadOutput) : OutputLoader(LoadAudioOutput);
}

AudioCuePlayer::~AudioCuePlayer() = default;

void AudioCuePlayer::PlayCue(Cue cue) {
    // One cue at a time: whatever still plays is cut off.
    if (impl_->output)
        impl_->output->Stop();
    if (cue == Cue::None)
        return;
    auto found = impl_->recordings.find(cue);
    if (found == impl_->recordings.end()) {
        found = impl_->recordings.emplace(cue, ReadRecording(cue)).first;
    }
    if (!found->second) {
        return;
    }
    if (!impl_->outputTried) {
        impl_->outputTried = true;
        impl_->output = impl_->loadOutput();
    }
    if (impl_->output)
        impl_->output->Play(*found->second);
}

} // namespace fizzlebead
