#include "SoundCues.h"

#include "sound/CueLog.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

namespace {

// Real files have a handful of chunks; a file that goes on and on is not one we play.
constexpr int kMaxChunks = 64;
constexpr int kMaxSampleRate = 192000;
// A stopped stream drops what the sound server still holds, so each cue is followed by
// this much silence and its sink stops only once that has been handed over: what is
// dropped is silence, and a short tick still sounds whole.
constexpr double kTrailingSeconds = 0.5;
// The sink's own buffer, kept well below the trailing silence.
constexpr double kBufferSeconds = 0.1;

quint32 littleEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 littleEndian16(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint16(b[0] | b[1] << 8);
}

WaveFormat parseFmtChunk(const QByteArray& fmt) {
    WaveFormat format;
    format.formatTag = littleEndian16(fmt.constData());
    format.channels = littleEndian16(fmt.constData() + 2);
    format.sampleRate = int(littleEndian32(fmt.constData() + 4));
    format.bitsPerSample = littleEndian16(fmt.constData() + 14);
    return format;
}

}  // namespace

double WaveFormat::seconds() const {
    const qint64 bytesPerSecond = qint64(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? double(dataBytes) / double(bytesPerSecond) : 0.0;
}

std::optional<WaveFormat> readWaveFormat(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }

    std::optional<WaveFormat> format;
    qint64 pos = 12;
    for (int chunk = 0; chunk < kMaxChunks && pos + 8 <= size; ++chunk) {
        if (!file.seek(pos)) return std::nullopt;
        const QByteArray header = file.read(8);
        if (header.size() < 8) return std::nullopt;
        const QByteArray id = header.left(4);
        const qint64 length = littleEndian32(header.constData() + 4);
        const qint64 body = pos + 8;
        if (body + length > size) return std::nullopt;  // cut short

        if (id == "fmt ") {
            if (length < 16) return std::nullopt;
            format = parseFmtChunk(file.read(16));
        } else if (id == "data") {
            // The decoder looks for the data after the format, so data first is unplayable.
            if (!format) return std::nullopt;
            format->dataBytes = length;
            format->dataOffset = body;
            return format;
        }
        pos = body + length + (length & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

namespace {

bool isPlayable(const std::optional<WaveFormat>& format) {
    return format && format->formatTag == 1 &&
           (format->bitsPerSample == 8 || format->bitsPerSample == 16) &&
           (format->channels == 1 || format->channels == 2) && format->sampleRate > 0 &&
           format->sampleRate <= kMaxSampleRate && format->dataBytes > 0;
}

QString unplayableReason(const QString& path, const std::optional<WaveFormat>& format) {
    if (isPlayable(format)) return {};
    if (!format)
        return QFileInfo::exists(path)
                   ? QStringLiteral("not a whole RIFF/WAVE file with sound data")
                   : QStringLiteral("no such file");
    return QStringLiteral(
               "format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of sound; the "
               "player sounds PCM (tag 1) of 8 or 16 bits in one or two channels")
        .arg(format->formatTag)
        .arg(format->bitsPerSample)
        .arg(format->channels)
        .arg(format->sampleRate)
        .arg(format->dataBytes);
}

void explainUnplayable(const QString& path, const std::optional<WaveFormat>& format) {
    qCDebug(sound::lcCues, "cue %ls is silent: %ls", qUtf16Printable(path),
            qUtf16Printable(unplayableReason(path, format)));
}

}  // namespace

bool isPlayableWave(const QString& path) {
    return isPlayable(readWaveFormat(path));
}

QString whyUnplayable(const QString& path) {
    return unplayableReason(path, readWaveFormat(path));
}

SoundCues::~SoundCues() {
    delete m_sink.data();
}

void SoundCues::stop() {
    if (!m_sink) return;
    m_sink->disconnect();
    m_sink->stop();
    m_sink->deleteLater();
    m_sink = nullptr;
}

void SoundCues::play(const QString& path) {
    stop();
    const std::optional<WaveFormat> header = readWaveFormat(path);
    if (!isPlayable(header)) {
        explainUnplayable(path, header);
        return;
    }
    if (m_recorder) {
        m_recorder(path);
        return;
    }
    const WaveFormat wave = *header;
    QFile file(path);
    QByteArray samples;
    if (file.open(QIODevice::ReadOnly) && file.seek(wave.dataOffset))
        samples = file.read(wave.dataBytes);
    if (samples.size() != wave.dataBytes) {
        qCDebug(sound::lcCues, "cue %ls is silent: its sound cannot be read: %ls",
                qUtf16Printable(path), qUtf16Printable(file.errorString()));
        return;
    }

    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    const char silence = wave.bitsPerSample == 8 ? char(0x80) : char(0);
    samples.append(format.bytesForDuration(qint64(kTrailingSeconds * 1e6)), silence);

    m_sink = new QAudioSink(format, QCoreApplication::instance());
    m_sink->setBufferSize(format.bytesForDuration(qint64(kBufferSeconds * 1e6)));
    auto* source = new QBuffer(m_sink);
    source->setData(samples);
    source->open(QIODevice::ReadOnly);
    // Idle: the last of the silence is with the server; Stopped here: the device failed.
    QObject::connect(m_sink, &QAudioSink::stateChanged, m_sink, [this, path](QAudio::State state) {
        if (state == QAudio::StoppedState)
            qCDebug(sound::lcCues).noquote()
                << "cue" << path << "ended early: the sound device stopped it:" << m_sink->error();
        if (state == QAudio::IdleState || state == QAudio::StoppedState) stop();
    });
    m_sink->start(source);
}

bool SoundCues::isPlaying() const {
    return m_sink && m_sink->state() == QAudio::ActiveState;
}

bool SoundCues::hasSoundDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}
