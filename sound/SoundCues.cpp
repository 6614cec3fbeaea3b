/*
 * Reads the header of a RIFF/WAVE file, judges whether the player can sound it, and plays the
 * countdown's cues. readWaveFormat walks the file's chunks to find the format and where the sound
 * data lies. isPlayable and unplayableReason judge that result, and the reason goes to the log or,
 * translated, to the settings check. SoundCues checks each cue before doing anything else. It then
 * either hands the path to a recorder or opens its audio output once, through its own opener or
 * the shared default one. It reads the samples at the data offset and passes them to the output.
 */
#include "SoundCues.h"

#include "sound/CueLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// Real files have a handful of chunks; a file that goes on and on is not one we play.
constexpr int kMaxChunks = 64;
constexpr int kMaxSampleRate = 192000;

// Bytes 0x10 0x27 0x00 0x00 give 10000; reading as unsigned char keeps high bytes from
// sign-extending.
quint32 littleEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 littleEndian16(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint16(b[0] | b[1] << 8);
}

// The caller has checked that the chunk holds at least 16 bytes. Bytes 8 to 13 (byte rate and
// block align) are skipped, because seconds() works the rate out from the other fields.
WaveFormat parseFmtChunk(const QByteArray& fmt) {
    WaveFormat format;
    format.formatTag = littleEndian16(fmt.constData());
    format.channels = littleEndian16(fmt.constData() + 2);
    format.sampleRate = int(littleEndian32(fmt.constData() + 4));
    format.bitsPerSample = littleEndian16(fmt.constData() + 14);
    return format;
}

}  // namespace

// For 44100 Hz, 2 channels, 16 bits: 176400 bytes a second, so 352800 data bytes last 2.0 s. Bits
// under 8 make a zero rate and give 0 rather than dividing by zero.
double WaveFormat::seconds() const {
    const qint64 bytesPerSecond = qint64(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? double(dataBytes) / double(bytesPerSecond) : 0.0;
}

// A folder or a missing path gives no value here, before any opening is tried.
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
    // Stops when fewer than 8 bytes remain for another chunk header, or after 64 chunks; either
    // way, with no data chunk found, there is no value.
    for (int chunk = 0; chunk < kMaxChunks && pos + 8 <= size; ++chunk) {
        if (!file.seek(pos)) return std::nullopt;
        const QByteArray header = file.read(8);
        if (header.size() < 8) return std::nullopt;
        const QByteArray id = header.left(4);
        const qint64 length = littleEndian32(header.constData() + 4);
        const qint64 body = pos + 8;
        // Holds for every chunk, so a chunk of any kind that claims more than the file has rejects
        // the whole file.
        if (body + length > size) return std::nullopt;  // cut short

        if (id == "fmt ") {
            if (length < 16) return std::nullopt;
            // Only the first 16 bytes are read; pos below still skips the whole chunk, extensions
            // included.
            format = parseFmtChunk(file.read(16));
        } else if (id == "data") {
            // The decoder looks for the data after the format, so data first is unplayable.
            if (!format) return std::nullopt;
            format->dataBytes = length;
            format->dataOffset = body;
            return format;
        }
        // A 17-byte chunk whose body starts at 20 puts the next header at 20 + 17 + 1 = 38.
        pos = body + length + (length & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

namespace {

// Integer PCM only (tag 1). Any other tag, depth, channel count, a rate of 0 or above 192000, or
// empty data fails.
bool isPlayable(const std::optional<WaveFormat>& format) {
    return format && format->formatTag == 1 &&
           (format->bitsPerSample == 8 || format->bitsPerSample == 16) &&
           (format->channels == 1 || format->channels == 2) && format->sampleRate > 0 &&
           format->sampleRate <= kMaxSampleRate && format->dataBytes > 0;
}

// translated: in the user's language, as the settings check shows it; else in English, as the
// log says it.
QString unplayableReason(const QString& path, const std::optional<WaveFormat>& format,
                         bool translated) {
    if (isPlayable(format)) return {};
    // The texts are only marked with QT_TRANSLATE_NOOP, so they must be looked up at run time
    // under the same "Check" context.
    const auto said = [translated](const char* text) {
        return translated ? QCoreApplication::translate("Check", text) : QString::fromUtf8(text);
    };
    // A folder exists but is not a file, so it gets the "not a whole RIFF/WAVE file" phrase, not
    // "no such file".
    if (!format)
        //: RIFF/WAVE names the file's format: keep it.
        return said(QFileInfo::exists(path)
                        ? QT_TRANSLATE_NOOP("Check", "not a whole RIFF/WAVE file with sound data")
                        : QT_TRANSLATE_NOOP("Check", "no such file"));
    //: What the file holds against what the player sounds; RIFF/WAVE, PCM and Hz stay as they
    //: are.
    return said(QT_TRANSLATE_NOOP("Check",
                                  "format tag %1, %2 bits, %3 channel(s), %4 Hz, %5 bytes of "
                                  "sound; the player sounds PCM (tag 1) of 8 or 16 bits in one "
                                  "or two channels"))
        .arg(format->formatTag)
        .arg(format->bitsPerSample)
        .arg(format->channels)
        .arg(format->sampleRate)
        .arg(format->dataBytes);
}

// Always in English, and shown only when the cue log category is turned on.
void explainUnplayable(const QString& path, const std::optional<WaveFormat>& format) {
    qCDebug(sound::lcCues, "cue %ls is silent: %ls", qUtf16Printable(path),
            qUtf16Printable(unplayableReason(path, format, false)));
}

}  // namespace

bool isPlayableWave(const QString& path) {
    return isPlayable(readWaveFormat(path));
}

QString whyUnplayable(const QString& path) {
    return unplayableReason(path, readWaveFormat(path), true);
}

namespace {

// One opener shared by every player made without its own. It is empty until setDefaultOpener is
// called.
SoundCues::Opener& defaultOpener() {
    static SoundCues::Opener opener;
    return opener;
}

}  // namespace

void SoundCues::setDefaultOpener(Opener opener) {
    defaultOpener() = std::move(opener);
}

SoundCues::SoundCues(Opener opener) : m_opener(std::move(opener)) {}

SoundCues::~SoundCues() = default;

// Stops before dropping the output so nothing keeps sounding. Clearing m_tried lets the next
// open() try the new opener.
void SoundCues::setOpener(Opener opener) {
    stop();
    m_output.reset();
    m_tried = false;
    m_whyNoOutput.clear();
    m_opener = std::move(opener);
}

// Runs its body once; after a failure, only setOpener allows another try.
void SoundCues::open() {
    if (m_tried) return;
    m_tried = true;
    const Opener& opener = m_opener ? m_opener : defaultOpener();
    // Kept when there is no opener at all; an opener may write its own reason over it.
    QString why = QStringLiteral("no audio output is set up");
    if (opener) m_output = opener(&why);
    // Said by each cue it silences, as a missing device is.
    if (!m_output) m_whyNoOutput = why;
}

bool SoundCues::hasSoundDevice() {
    open();
    return m_output && m_output->hasDevice();
}

void SoundCues::stop() {
    if (m_output) m_output->stop();
}

// Stops first, so even an unplayable request cuts the cue that was sounding.
void SoundCues::play(const QString& path) {
    stop();
    const std::optional<WaveFormat> header = readWaveFormat(path);
    if (!isPlayable(header)) {
        explainUnplayable(path, header);
        return;
    }
    // Comes after the playability check, so the recorder sees only cues that would sound, and the
    // output is never opened while a recorder is set.
    if (m_recorder) {
        m_recorder(path);
        return;
    }
    open();
    if (!m_output) {
        qCDebug(sound::lcCues, "cue %ls is silent: no sound back end: %ls", qUtf16Printable(path),
                qUtf16Printable(m_whyNoOutput));
        return;
    }
    const WaveFormat wave = *header;
    QFile file(path);
    QByteArray samples;
    if (file.open(QIODevice::ReadOnly) && file.seek(wave.dataOffset))
        samples = file.read(wave.dataBytes);
    // Catches a file that cannot be opened, cannot seek, or has grown shorter since its header was
    // read.
    if (samples.size() != wave.dataBytes) {
        qCDebug(sound::lcCues, "cue %ls is silent: its sound cannot be read: %ls",
                qUtf16Printable(path), qUtf16Printable(file.errorString()));
        return;
    }
    // The callback captures only the path by value, so it does not refer to this player.
    m_output->play(
        samples, {wave.sampleRate, wave.channels, wave.bitsPerSample}, [path](const QString& why) {
            qCDebug(sound::lcCues, "cue %ls ended early: the sound device stopped it: %ls",
                    qUtf16Printable(path), qUtf16Printable(why));
        });
}

// False while a recorder takes the cues, since the output is then never opened.
bool SoundCues::isPlaying() const {
    return m_output && m_output->isPlaying();
}
