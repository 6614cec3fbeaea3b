// PlayWave and FileExists: which cue reaches the player, or none.
#include "global/mGlobal.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using mGlobal::State;

namespace {

// An audio output that keeps what it is given to play.
class HeldOutput : public sound::AudioOutput {
public:
    // An audio output for these tests: it reports a device or none as told, and appends each
    // buffer it is asked to play to a list held by reference, so that list must outlive the
    // output.
    HeldOutput(bool device, QList<QByteArray>& played) : m_device(device), m_played(played) {}
    bool hasDevice() const override { return m_device; }
    QString deviceDescription() const override { return m_device ? "held" : QString(); }
    // Only the samples are kept; the format and the completion callback are dropped, and the
    // callback is never called.
    void play(const QByteArray& samples, const sound::PcmFormat&,
              std::function<void(const QString&)>) override {
        m_played << samples;
    }
    void stop() override {}
    bool isPlaying() const override { return false; }

private:
    const bool m_device;
    QList<QByteArray>& m_played;
};

}  // namespace

class CuesTest : public QObject {
    Q_OBJECT

private slots:
    // Removes the cue files and the folder named folder.wav that the tests make with mkpath. It
    // also puts back the module opener that cueBeforeTheBackEndOpens replaces, so each test starts
    // from the same player and files.
    void cleanup() {
        fixture::removeProgramFiles();
        QDir(fixture::programFile("folder.wav")).removeRecursively();
        mGlobal::Player.setOpener(mGlobal::OpenSoundModule);
    }

    // Blank-only paths count as missing, like the empty one, while the folder row expects true: a
    // directory counts as existing for FileExists.
    void fileExists_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("missing") << fixture::programFile("alarm.wav") << false;
        QTest::newRow("file") << fixture::programFile("start.wav") << true;
        QTest::newRow("folder") << mGlobal::ProgramFolder() << true;
    }
    void fileExists() {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        // Only start.wav is written, so alarm.wav is the missing file in the row that expects
        // false.
        fixture::writeCue("start.wav");
        QCOMPARE(mGlobal::FileExists(path), expected);
    }

    // The expected list holds the cue names that reach the player, and it is empty when the cue
    // stays silent.
    void playWave_data() {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<bool>("hasSoundDevice");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("playable") << "tick.wav" << true << QStringList{"tick.wav"};
        QTest::newRow("no sound device") << "tick.wav" << false << QStringList{};
        QTest::newRow("missing file") << "alarm.wav" << true << QStringList{};
        QTest::newRow("a folder") << "folder.wav" << true << QStringList{};
        QTest::newRow("not a wave") << "garbage.wav" << true << QStringList{};
    }
    void playWave() {
        QFETCH(QString, cue);
        QFETCH(bool, hasSoundDevice);
        QFETCH(QStringList, expected);
        // Every row gets the same three files: a playable tick.wav, a directory named folder.wav
        // and a garbage.wav that the row "not a wave" expects to stay silent.
        fixture::writeCue("tick.wav");
        QVERIFY(QDir().mkpath(fixture::programFile("folder.wav")));
        QFile garbage(fixture::programFile("garbage.wav"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The length is given as 20 rather than taken from the literal, because the literal holds
        // zero bytes that would end it early.
        garbage.write("RIFF\x10\0\0\0WAVEjunkjunk", 20);
        garbage.close();
        // The row's device flag goes into the shared state before the cue is asked for.
        State.HasSoundDevice = hasSoundDevice;
        CueRecorder cues;

        mGlobal::PlayWave(fixture::programFile(cue));

        // The file is removed before the comparison, because a failing QCOMPARE returns from the
        // test at once and would skip this line.
        QFile::remove(garbage.fileName());
        QCOMPARE(cues.names, expected);
    }

    // A silent cue says why under vandrelix.cues when asked; unasked, nothing prints.
    void silenceSaysWhyWhenAsked_data() {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<bool>("hasSoundDevice");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("why");  // empty: no line
        // unasked passes no rules, so debug output is not switched on for the category; none is
        // the empty reason, meaning no line is expected.
        const QString asked = "vandrelix.cues.debug=true", unasked, none;
        QTest::newRow("missing file") << "alarm.wav" << true << asked << "skipped: no such file";
        QTest::newRow("no sound device")
            << "tick.wav" << false << asked << "skipped: no sound device";
        // The folder passes the existence check, since FileExists counts directories. It is
        // silenced later, with a different reason from that of a missing file.
        QTest::newRow("a folder") << "folder.wav" << true << asked
                                  << "is silent: not a whole RIFF/WAVE file with sound data";
        QTest::newRow("a cue that sounds") << "tick.wav" << true << asked << none;
        QTest::newRow("missing file, unasked") << "alarm.wav" << true << unasked << none;
        QTest::newRow("a folder, unasked") << "folder.wav" << true << unasked << none;
    }
    void silenceSaysWhyWhenAsked() {
        QFETCH(QString, cue);
        QFETCH(bool, hasSoundDevice);
        QFETCH(QString, rules);
        QFETCH(QString, why);
        fixture::writeCue("tick.wav");
        QVERIFY(QDir().mkpath(fixture::programFile("folder.wav")));
        State.HasSoundDevice = hasSoundDevice;
        CueRecorder cues;

        LogCapture log("vandrelix.cues", rules);
        mGlobal::PlayWave(fixture::programFile(cue));

        // Each line is "vandrelix.cues: cue", the full path, a space and the reason; for alarm.wav
        // it ends in "skipped: no such file".
        const QStringList expected{"vandrelix.cues: cue " + fixture::programFile(cue) + ' ' + why};
        QCOMPARE(log.lines(), why.isEmpty() ? QStringList() : expected);
    }

    // The back end opens at the user's first press (OpenSound); a cue asked for before then,
    // as a countdown started from the command line asks for its start, opens it itself and
    // still sounds, or is silence for want of a device, as it would be later.
    void cueBeforeTheBackEndOpens_data() {
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("why");  // empty: the cue sounds
        QTest::newRow("a device") << true << QString();
        QTest::newRow("no device") << false << "skipped: no sound device";
    }
    void cueBeforeTheBackEndOpens() {
        QFETCH(bool, device);
        QFETCH(QString, why);
        fixture::writeCue("tick.wav");
        const QString tick = fixture::programFile("tick.wav");
        int opened = 0;
        QList<QByteArray> played;
        // Replaces how the player opens its back end. Each open is counted and yields a HeldOutput
        // with the row's device, so the test sees both how often the back end opens and what it is
        // given.
        mGlobal::Player.setOpener([&](QString*) {
            ++opened;
            return std::make_unique<HeldOutput>(device, played);
        });
        // The device state is unknown, as before any back end has opened; it must come out as the
        // row's device.
        State.HasSoundDevice.reset();

        LogCapture log("vandrelix.cues", "vandrelix.cues.debug=true");
        // This cue comes before OpenSound and must open the back end itself. The count stays at 1
        // after OpenSound and the second cue, so neither opens it again.
        mGlobal::PlayWave(tick);
        mGlobal::OpenSound();  // the first press
        mGlobal::PlayWave(tick);

        QCOMPARE(opened, 1);
        QCOMPARE(State.HasSoundDevice, std::optional<bool>(device));
        // The cue's sound data: four samples of 16-bit silence.
        const QList<QByteArray> sounded{QByteArray(8, '\0'), QByteArray(8, '\0')};
        QCOMPARE(played, device ? sounded : QList<QByteArray>());
        const QString line = "vandrelix.cues: cue " + tick + ' ' + why;
        // With no device, each of the two cues logs the same line, so two equal lines are
        // expected.
        QCOMPARE(log.lines(), why.isEmpty() ? QStringList() : (QStringList{line, line}));
    }

    // Without the sound module beside the program (none is beside this suite) the timer runs
    // silent, and each cue says why, as for no device.
    void withoutTheModuleCuesAreSilenceAndSayWhy() {
        fixture::writeCue("tick.wav");
        const QString tick = fixture::programFile("tick.wav");
        // The reset lets OpenSound itself decide there is no device when the module opener that
        // cleanup restores finds no module.
        State.HasSoundDevice.reset();

        LogCapture log("vandrelix.cues", "vandrelix.cues.debug=true");
        mGlobal::OpenSound();
        mGlobal::PlayWave(tick);

        QCOMPARE(State.HasSoundDevice, std::optional<bool>(false));
        QCOMPARE(log.lines(), QStringList{"vandrelix.cues: cue " + tick +
                                          " skipped: no sound back end: no "
                                          "libvandrelix-sound.so beside the program"});
    }
};

QTEST_MAIN(CuesTest)
#include "tst_cues.moc"
