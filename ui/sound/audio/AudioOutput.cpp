// The audio output plug-in: plays cue samples through Qt Multimedia.
//
// It feeds a QAudioSink itself rather than using QSoundEffect: a
// QSoundEffect still playing when the program ends deadlocks its exit, and a
// sink that is stopped and deleted here does not.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "CueOutput.h"

namespace fizzlebead {
namespace {

class AudioOutput final : public CueOutput {
public:
    ~AudioOutput() override { Stop(); }

    void Play(const CueSamples& cue) override {
        Stop();
        QAudioFormat format;
        format.setSampleRate(cue.sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(cue.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format))
            return;
        playing_.setData(cue.samples);
        playing_.open(QIODevice::ReadOnly);
        output_ = std::make_unique<QAudioSink>(device, format);
        // Plays on in the audio machinery; Play returns at once.
        output_->start(&playing_);
    }

    void Stop() override {
        if (output_) {
            output_->stop();
            output_.reset();
        }
        playing_.close();
    }

private:
    QBuffer playing_;
    std::unique_ptr<QAudioSink> output_;
};

} // namespace
} // namespace fizzlebead

extern "C" Q_DECL_EXPORT fizzlebead::CueOutput* FizzlebeadCreateCueOutput() {
    return new fizzlebead::AudioOutput;
}
