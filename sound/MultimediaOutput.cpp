#include "sound/MultimediaOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QMediaDevices>
#include <QPointer>

namespace sound {

namespace {

// A stopped stream drops what the sound server still holds, so each sound is followed by
// this much silence and its sink stops only once that has been handed over: what is
// dropped is silence, and a short tick still sounds whole.
constexpr double kTrailingSeconds = 0.5;
// The sink's own buffer, kept well below the trailing silence.
constexpr double kBufferSeconds = 0.1;

class MultimediaOutput final : public AudioOutput {
public:
    MultimediaOutput() = default;
    ~MultimediaOutput() override { delete m_sink.data(); }
    MultimediaOutput(const MultimediaOutput&) = delete;
    MultimediaOutput& operator=(const MultimediaOutput&) = delete;

    bool hasDevice() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

    QString deviceDescription() const override {
        const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
        if (outputs.isEmpty()) return {};
        QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) device = outputs.first();
        return device.description().isEmpty() ? QString::fromUtf8(device.id())
                                              : device.description();
    }

    void play(const QByteArray& samples, const PcmFormat& pcm,
              std::function<void(const QString& why)> stoppedEarly) override {
        stop();
        QAudioFormat format;
        format.setSampleRate(pcm.sampleRate);
        format.setChannelCount(pcm.channels);
        format.setSampleFormat(pcm.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        const char silence = pcm.bitsPerSample == 8 ? char(0x80) : char(0);
        QByteArray sound = samples;
        sound.append(format.bytesForDuration(qint64(kTrailingSeconds * 1e6)), silence);

        m_sink = new QAudioSink(format, QCoreApplication::instance());
        m_sink->setBufferSize(format.bytesForDuration(qint64(kBufferSeconds * 1e6)));
        auto* source = new QBuffer(m_sink);
        source->setData(sound);
        source->open(QIODevice::ReadOnly);
        // Idle: the last of the silence is with the server; Stopped here: the device failed.
        QObject::connect(m_sink, &QAudioSink::stateChanged, m_sink,
                         [this, stoppedEarly = std::move(stoppedEarly)](QAudio::State state) {
                             if (state == QAudio::StoppedState && stoppedEarly) {
                                 QString why;
                                 QDebug(&why) << m_sink->error();
                                 stoppedEarly(why.trimmed());
                             }
                             if (state == QAudio::IdleState || state == QAudio::StoppedState)
                                 stop();
                         });
        m_sink->start(source);
    }

    void stop() override {
        if (!m_sink) return;
        m_sink->disconnect();
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
    }

    bool isPlaying() const override { return m_sink && m_sink->state() == QAudio::ActiveState; }

private:
    // One a sound, owned by the application object, so it never outlives the audio back end
    // whichever of the two ends first.
    QPointer<QAudioSink> m_sink;
};

}  // namespace

std::unique_ptr<AudioOutput> newMultimediaOutput() {
    return std::make_unique<MultimediaOutput>();
}

}  // namespace sound
