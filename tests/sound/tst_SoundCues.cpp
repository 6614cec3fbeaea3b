/*
 * Runs SoundCues on real files in three ways. A table of good and broken waves checks which ones
 * sound, and a recorder hook checks the order of the cues that sound. With a SoundServer started
 * before any audio device is asked for, the test also checks what actually reaches a sound server.
 * The helpers build RIFF bytes piece by piece, so each broken row differs from a playable wave in
 * one respect. generatedCue reads the prepared cues from the GENERATED_CUES folder.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "sound/SoundCues.h"
#include "sound/SoundServer.h"
#include "sound/WaveBytes.h"

namespace {

using wavebytes::chunk;
using wavebytes::le16;
using wavebytes::le32;

// The tag selects the coding: the rows use 1 for PCM, 3 for float and 2 for ADPCM. For 4 bits on
// one channel the integer division makes the frame, the byte rate and the block align 0.
QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 frame = quint16(channels * bits / 8);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * frame) +
                             le16(frame) + le16(bits));
}

QByteArray data(int bytes) {
    return chunk("data", QByteArray(bytes, '\x10'));
}

// The form is a parameter so that a RIFF of another form than WAVE can be built.
QByteArray riff(const QByteArray& form, const QByteArray& chunks) {
    return "RIFF" + le32(quint32(4 + chunks.size())) + form + chunks;
}

QByteArray wave(const QByteArray& chunks) {
    return riff("WAVE", chunks);
}

QByteArray pcm16Mono() {
    return fmt(1, 1, 22050, 16);
}

// Empty when the cue cannot be read; the size check in the table's setup then fails.
QByteArray generatedCue(const QString& name) {
    QFile file(QStringLiteral(GENERATED_CUES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What stands at the path: a written file, a folder of that name, or nothing.
enum class Entry { File, Folder, Nothing };

}  // namespace

class SoundCuesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_sound.stop(); }
    void onlyPlayableWavesSound_data();
    void onlyPlayableWavesSound();
    void everyRequestThatCanSoundIsRecordedInOrder();
    void realCuesSoundWholeAndANewRequestCutsTheSoundingOne();

private:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return path;
    }

    QTemporaryDir m_dir;
    // Started once for the whole class and stopped in cleanupTestCase.
    SoundServer m_sound;
};

void SoundCuesTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Before anything asks for an audio device, so that the player finds this server.
    if (!m_sound.start(m_dir.filePath("sound")))
        qWarning("No sound server could be started: the real player is not listened to.");
}

void SoundCuesTest::onlyPlayableWavesSound_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sounds");

    const QByteArray cue = generatedCue("start.wav");
    QVERIFY(cue.size() > 1000);

    QTest::newRow("generated cue") << Entry::File << cue << true;
    QTest::newRow("8-bit stereo") << Entry::File << wave(fmt(1, 2, 44100, 8) + data(400)) << true;
    QTest::newRow("odd-sized chunk before the format")
        << Entry::File << wave(chunk("LIST", "abc") + pcm16Mono() + data(400)) << true;

    QTest::newRow("missing") << Entry::Nothing << QByteArray() << false;
    QTest::newRow("folder") << Entry::Folder << QByteArray() << false;
    QTest::newRow("zero-length") << Entry::File << QByteArray() << false;
    QTest::newRow("garbage") << Entry::File << QByteArray("this is no sound at all\n") << false;
    QTest::newRow("RIFF of another form")
        << Entry::File << riff("AVI ", pcm16Mono() + data(400)) << false;
    QTest::newRow("truncated") << Entry::File << cue.left(cue.size() / 2) << false;
    // For a wave laid out as wave() builds it, 44 bytes are the 12 of the RIFF header, 24 of the
    // format chunk and 8 of the data header, so no samples are left.
    QTest::newRow("header without sound") << Entry::File << cue.left(44) << false;
    QTest::newRow("no data chunk") << Entry::File << wave(pcm16Mono()) << false;
    QTest::newRow("data before format") << Entry::File << wave(data(400) + pcm16Mono()) << false;
    QTest::newRow("empty data chunk") << Entry::File << wave(pcm16Mono() + data(0)) << false;
    // Skips the 8-byte chunk header and keeps 14 of the 16 body bytes, dropping the bits per
    // sample.
    QTest::newRow("short format chunk")
        << Entry::File << wave(chunk("fmt ", pcm16Mono().mid(8, 14)) + data(400)) << false;
    // Bytes 4 to 7 are the chunk's size field; 4000 claims far more than the file holds.
    QTest::newRow("chunk reaching past the end")
        << Entry::File << wave(chunk("LIST", "abcd").replace(4, 4, le32(4000)) + pcm16Mono())
        << false;
    QTest::newRow("float samples")
        << Entry::File << wave(fmt(3, 1, 22050, 32) + data(400)) << false;
    QTest::newRow("ADPCM") << Entry::File << wave(fmt(2, 1, 22050, 4) + data(400)) << false;
    // 402 bytes are a whole 134 frames of 3 bytes, so only the bit depth is refused.
    QTest::newRow("24-bit PCM") << Entry::File << wave(fmt(1, 1, 22050, 24) + data(402)) << false;
    QTest::newRow("four channels")
        << Entry::File << wave(fmt(1, 4, 22050, 16) + data(400)) << false;
    QTest::newRow("no sample rate") << Entry::File << wave(fmt(1, 1, 0, 16) + data(400)) << false;
}

void SoundCuesTest::onlyPlayableWavesSound() {
    QFETCH(Entry, entry);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sounds);

    // The data tag names the file, so each row has its own; the folder row makes a directory named
    // "folder.wav".
    const QString name = QStringLiteral("%1.wav").arg(QTest::currentDataTag());
    QString path = m_dir.filePath(name);
    // For a folder or nothing, the path stays at the name that was never written.
    if (entry == Entry::File) path = write(name, bytes);
    if (entry == Entry::Folder) QVERIFY(QDir(m_dir.path()).mkdir(name));
    QVERIFY(!path.isEmpty());

    SoundCues cues;
    QStringList heard;
    // The recorder gets the path of each cue that sounds.
    cues.setRecorder([&](const QString& cue) { heard << cue; });
    cues.play(path);
    QCOMPARE(heard, sounds ? QStringList{path} : QStringList{});
}

// The clock asks for a tick every second: each one must sound, and a missing cue in
// between must not hold back the ones after it.
void SoundCuesTest::everyRequestThatCanSoundIsRecordedInOrder() {
    const QString tick = write("tick.wav", generatedCue("tick.wav"));
    const QString alarm = write("alarm.wav", generatedCue("alarm.wav"));
    const QString missing = m_dir.filePath("warning.wav");

    SoundCues cues;
    QStringList heard;
    cues.setRecorder([&](const QString& cue) { heard << cue; });
    // A missing cue first and in between, each tick separately, and the alarm last after a missing
    // one.
    for (const QString& cue : {missing, tick, tick, missing, alarm}) cues.play(cue);
    QCOMPARE(heard, (QStringList{tick, tick, alarm}));
}

// Runs the real player and listens to what reaches the sound server: the short tick
// whole, and a sounding alarm cut by the next request, whether or not that one can sound.
// An alarm left to run would be heard for its whole two and a half seconds.
void SoundCuesTest::realCuesSoundWholeAndANewRequestCutsTheSoundingOne() {
    if (!m_sound.running()) QSKIP("No sound server here.");
    const QString alarm = write("real-alarm.wav", generatedCue("alarm.wav"));
    const QString tick = write("real-tick.wav", generatedCue("tick.wav"));
    const QString start = write("real-start.wav", generatedCue("start.wav"));
    const QString garbage = write("real-garbage.wav", "garbage");

    SoundCues cues;
    // Recording starts before the first play, so the tick's start is caught.
    QVERIFY(m_sound.startRecording());
    QVERIFY(!cues.isPlaying());
    cues.play(tick);
    QVERIFY(cues.isPlaying());
    // The tick ends well within this second.
    QTest::qWait(1000);
    cues.play(alarm);
    QTest::qWait(1000);
    // The alarm has sounded one second of its two and a half when this cue cuts it.
    cues.play(start);
    QTest::qWait(1500);
    cues.play(alarm);
    QTest::qWait(1000);
    cues.play(garbage);
    // The garbage file cannot sound, yet the alarm has already stopped.
    QVERIFY(!cues.isPlaying());
    QTest::qWait(1500);
    m_sound.stopRecording();

    // The cut alarm runs into the cue that cut it, or into silence: neither is an alarm.
    const QStringList heard = m_sound.heard();
    // Exactly three sounds: the whole tick, then the two cut alarms, each heard as something other
    // than an alarm.
    QVERIFY2(heard.size() == 3 && heard[0] == "tick" && heard[1].startsWith("other") &&
                 heard[2].startsWith("other"),
             qPrintable(heard.join(", ")));
}

QTEST_MAIN(SoundCuesTest)
#include "tst_SoundCues.moc"
