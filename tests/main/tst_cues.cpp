// PlayWave and FileExists: which cue reaches the player, or none.
#include "global/mGlobal.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using mGlobal::State;

class CuesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        fixture::removeProgramFiles();
        QDir(fixture::programFile("folder.wav")).removeRecursively();
    }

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
        fixture::writeCue("start.wav");
        QCOMPARE(mGlobal::FileExists(path), expected);
    }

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
        fixture::writeCue("tick.wav");
        QVERIFY(QDir().mkpath(fixture::programFile("folder.wav")));
        QFile garbage(fixture::programFile("garbage.wav"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("RIFF\x10\0\0\0WAVEjunkjunk", 20);
        garbage.close();
        State.HasSoundDevice = hasSoundDevice;
        CueRecorder cues;

        mGlobal::PlayWave(fixture::programFile(cue));

        QFile::remove(garbage.fileName());
        QCOMPARE(cues.names, expected);
    }

    // A silent cue says why under vandrelix.cues when asked; unasked, nothing prints.
    void silenceSaysWhyWhenAsked_data() {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<bool>("hasSoundDevice");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("why");  // empty: no line
        const QString asked = "vandrelix.cues.debug=true", unasked, none;
        QTest::newRow("missing file") << "alarm.wav" << true << asked << "skipped: no such file";
        QTest::newRow("no sound device")
            << "tick.wav" << false << asked << "skipped: no sound device";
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

        const QStringList expected{"vandrelix.cues: cue " + fixture::programFile(cue) + ' ' + why};
        QCOMPARE(log.lines(), why.isEmpty() ? QStringList() : expected);
    }
};

QTEST_MAIN(CuesTest)
#include "tst_cues.moc"
