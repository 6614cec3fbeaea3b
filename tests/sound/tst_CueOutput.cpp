// The cue player on its audio output, as the program's sound module or any other gives it:
// what reaches the output, when the output is opened, and the silence when there is none.
#include "sound/SoundCues.h"
#include "sound/WaveBytes.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks the cue player against an output that only records, handed to SoundCues through an
// opener. Each test builds a wave in memory, writes it into a temporary folder and passes the path
// to SoundCues. SeenOutput then records the samples and formats it receives in a Seen the test
// keeps. The opener counts how often it is called, so tests can check that the output opens only
// at the first cue that sounds, and once. silenceSaysWhy captures the cue log to check the reason
// given when no output opens or the device stops the sound. The metatype lets PcmFormat be a QTest
// data column.
Q_DECLARE_METATYPE(sound::PcmFormat)

namespace {

using wavebytes::chunk;
using wavebytes::le16;
using wavebytes::le32;

// A wave of that format and sound data, with the chunks given before its format.
QByteArray wave(const sound::PcmFormat& f, const QByteArray& samples,
                const QByteArray& before = {}) {
    // Bytes per frame: 1 channel of 16 bits gives 2, and 2 channels of 8 bits also gives 2.
    const quint16 frame = quint16(f.channels * f.bitsPerSample / 8);
    // The 16-byte PCM format body: tag 1, channels, rate, byte rate (rate times frame, so 22050 ×
    // 2 = 44100), block align, then bits.
    const QByteArray format =
        chunk("fmt ", le16(1) + le16(quint16(f.channels)) + le32(quint32(f.sampleRate)) +
                          le32(quint32(f.sampleRate) * frame) + le16(frame) +
                          le16(quint16(f.bitsPerSample)));
    // Chunks in `before` go ahead of the format, so the player must step over chunks it does not
    // use to find it.
    const QByteArray chunks = before + format + chunk("data", samples);
    // The RIFF size counts the four bytes of "WAVE" plus every chunk, hence the 4.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// What an output was given and asked, shared with the test after the player owns the output.
struct Seen {
    int opened = 0;
    QList<QByteArray> played;
    QList<sound::PcmFormat> formats;
    bool playing = false;
    QString stopsEarlyWith;  // said to the player as each sound starts, when not empty
};

class SeenOutput : public sound::AudioOutput {
public:
    explicit SeenOutput(Seen& seen) : m_seen(seen) {}
    bool hasDevice() const override { return true; }
    QString deviceDescription() const override { return "seen"; }
    void play(const QByteArray& samples, const sound::PcmFormat& format,
              std::function<void(const QString&)> stoppedEarly) override {
        m_seen.played << samples;
        m_seen.formats << format;
        // With an early stop set, the output never counts as playing.
        m_seen.playing = m_seen.stopsEarlyWith.isEmpty();
        // The stop is reported from inside play, before play returns to the player.
        if (!m_seen.stopsEarlyWith.isEmpty()) stoppedEarly(m_seen.stopsEarlyWith);
    }
    void stop() override { m_seen.playing = false; }
    bool isPlaying() const override { return m_seen.playing; }

private:
    Seen& m_seen;
};

// Every call counts in seen.opened and yields a fresh SeenOutput on the same Seen; the error text
// is never set because this opener never fails.
SoundCues::Opener openerFor(Seen& seen) {
    return [&seen](QString*) {
        ++seen.opened;
        return std::make_unique<SeenOutput>(seen);
    };
}

}  // namespace

class CueOutputTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Empty when the file cannot be opened or not every byte is written.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return file.fileName();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void cueReachesTheOutputWhole_data() {
        QTest::addColumn<sound::PcmFormat>("format");
        QTest::addColumn<QByteArray>("samples");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("16-bit mono")
            << sound::PcmFormat{22050, 1, 16} << QByteArray("\x01\x80\xff\x7f\x00\x00\x34\x12", 8)
            << QByteArray();
        QTest::newRow("8-bit stereo, a chunk before the format")
            << sound::PcmFormat{44100, 2, 8} << QByteArray("\x10\xf0\x80\x7f\x00\xff", 6)
            << chunk("LIST", "abc");
    }
    // The sample bytes must arrive unchanged, with the rate, channels and bits from the format
    // chunk, in a single play call.
    void cueReachesTheOutputWhole() {
        QFETCH(sound::PcmFormat, format);
        QFETCH(QByteArray, samples);
        QFETCH(QByteArray, before);
        const QString path = write("whole.wav", wave(format, samples, before));
        Seen seen;
        SoundCues cues(openerFor(seen));

        cues.play(path);

        QCOMPARE(seen.played, QList<QByteArray>{samples});
        QCOMPARE(seen.formats.size(), 1);
        QCOMPARE(seen.formats[0].sampleRate, format.sampleRate);
        QCOMPARE(seen.formats[0].channels, format.channels);
        QCOMPARE(seen.formats[0].bitsPerSample, format.bitsPerSample);
    }

    // Opening maps the audio libraries, so only a cue that sounds opens the output, once.
    void outputOpensOnceAtTheFirstCueThatSounds() {
        // Eight bytes of 16-bit mono are four samples at 8000 Hz.
        const QString tick = write("tick.wav", wave({8000, 1, 16}, QByteArray(8, '\1')));
        const QString garbage = write("garbage.wav", "no sound at all");
        Seen seen;
        SoundCues cues(openerFor(seen));
        // Building the player opens nothing.
        QCOMPARE(seen.opened, 0);
        cues.play(m_dir.filePath("missing.wav"));
        cues.play(garbage);
        // A file that does not exist and bytes that are no wave both leave the output unopened.
        QCOMPARE(seen.opened, 0);
        cues.play(tick);
        cues.play(tick);
        QVERIFY(cues.hasSoundDevice());
        // Two cues that sound cost one opening, and both reach the output.
        QCOMPARE(seen.opened, 1);
        QCOMPARE(seen.played.size(), 2);
    }

    // A new request cuts the sounding cue, whether or not it can sound itself.
    void aNewRequestCutsTheSoundingOne() {
        const QString tick = write("tick.wav", wave({8000, 1, 16}, QByteArray(8, '\1')));
        Seen seen;
        SoundCues cues(openerFor(seen));
        cues.play(tick);
        QVERIFY(cues.isPlaying());
        // This file does not exist, yet isPlaying turns false, so the sounding cue is stopped
        // before the new file is judged.
        cues.play(m_dir.filePath("missing.wav"));
        QVERIFY(!cues.isPlaying());
    }

    void silenceSaysWhy_data() {
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("why");
        QTest::newRow("no output")
            << false << "is silent: no sound back end: no libvandrelix-sound.so beside the program";
        QTest::newRow("the device stops it")
            << true << "ended early: the sound device stopped it: QAudio::IOError";
    }
    void silenceSaysWhy() {
        QFETCH(bool, output);
        QFETCH(QString, why);
        const QString tick = write("tick.wav", wave({8000, 1, 16}, QByteArray(8, '\1')));
        Seen seen;
        // Every play on this output reports an early stop with this text.
        seen.stopsEarlyWith = "QAudio::IOError";
        int tried = 0;
        // With no output, the opener fills the error and returns null, as a failed open does.
        SoundCues cues([&](QString* error) -> std::unique_ptr<sound::AudioOutput> {
            ++tried;
            if (output) return std::make_unique<SeenOutput>(seen);
            *error = "no libvandrelix-sound.so beside the program";
            return nullptr;
        });

        // The rule turns on the debug messages of the cue category while the capture lives.
        LogCapture log("vandrelix.cues", "vandrelix.cues.debug=true");
        cues.play(tick);
        cues.play(tick);

        // One attempt for two plays: a failed or successful open is not tried again.
        QCOMPARE(tried, 1);
        QVERIFY(!cues.isPlaying());
        const QString line = "vandrelix.cues: cue " + tick + ' ' + why;
        // Each play logs one line with the same reason, whether the output never opened or the
        // device stopped the sound.
        QCOMPARE(log.lines(), (QStringList{line, line}));
    }
};

QTEST_GUILESS_MAIN(CueOutputTest)
#include "tst_CueOutput.moc"
