#include "SoundCues.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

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

} // namespace

struct AudioCuePlayer::Impl {
    // Made on a cue's first use, so that start-up opens no audio.
    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* playing = nullptr;
};

AudioCuePlayer::AudioCuePlayer() : impl_(new Impl) {
    LinkCarriedResources();
}

AudioCuePlayer::~AudioCuePlayer() {
    delete impl_;
}

void AudioCuePlayer::PlayCue(const QString& name) {
    // One cue at a time: whatever still plays is cut off.
    if (impl_->playing) {
        impl_->playing->stop();
        impl_->playing = nullptr;
    }
    const QString key = name.toUpper();
    if (!IsRecordingName(key)) {
        return;
    }
    std::unique_ptr<QSoundEffect>& effect = impl_->effects[key];
    if (!effect) {
        const QString path = QStringLiteral(":/sounds/%1.wav").arg(key);
        if (!QFile::exists(path)) {
            impl_->effects.erase(key);
            return;
        }
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    // Without an audio device the effect stays silent and reports nothing.
    effect->play();
    impl_->playing = effect.get();
}

} // namespace fizzlebead
