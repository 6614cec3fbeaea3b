#include "SoundCues.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

// Real files have a handful of chunks; a file that goes on and on is not one we play.
constexpr int kMaxChunks = 64;
constexpr int kMaxSampleRate = 192000;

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
            return format;
        }
        pos = body + length + (length & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

bool isPlayableWave(const QString& path) {
    const auto format = readWaveFormat(path);
    return format && format->formatTag == 1 &&
           (format->bitsPerSample == 8 || format->bitsPerSample == 16) &&
           (format->channels == 1 || format->channels == 2) && format->sampleRate > 0 &&
           format->sampleRate <= kMaxSampleRate && format->dataBytes > 0;
}

SoundCues::~SoundCues() {
    delete m_effect.data();
}

void SoundCues::play(const QString& path) {
    if (m_effect) m_effect->stop();
    if (!isPlayableWave(path)) return;
    if (m_recorder) {
        m_recorder(path);
        return;
    }
    if (!m_effect) m_effect = new QSoundEffect(QCoreApplication::instance());
    // The same source again leaves the effect as it is, so the stop above is what restarts it.
    m_effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    m_effect->play();
}

bool SoundCues::isPlaying() const {
    return m_effect && m_effect->isPlaying();
}

bool SoundCues::hasSoundDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}
