// vandrelix-timer --check, run as a user would in a copy of the program with its cues: what it
// prints and its exit code, with no display, and that it leaves the folder as it was.
#include "Invocation.h"
#include "sound/SoundServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs --check on a fresh copy of the program for each row of check_data and compares its printed
// lines, exit code and the copy's folder listing with the row's.
class CheckTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    // Started once for the whole suite; if it fails to start, only the rows that set withSound are
    // skipped.
    SoundServer sound;

    // Lists hidden entries too, but not . and .., so a Timer.ini or any other file that --check
    // writes shows up as a difference.
    QStringList listing(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        if (!sound.start(root.filePath("sound")))
            qWarning("No sound server could be started: the rows that need a device are skipped.");
    }
    void cleanupTestCase() { sound.stop(); }

    // Each row's expected lines are in printed order; "%1" becomes the copy's folder, and a line
    // ending in '*' matches any printed line that starts with the text before the star.
    void check_data() {
        QTest::addColumn<QByteArray>("ini");      // empty: no Timer.ini
        QTest::addColumn<QString>("missingCue");  // or module, left out of the copy
        QTest::addColumn<bool>("withSound");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expected");  // %1 the program's folder

        const QString folderLine = "the settings folder %1 can be written";
        const QStringList cues = {
            "cue %1/start.wav can be played", "cue %1/pause.wav can be played",
            "cue %1/warning.wav can be played", "cue %1/tick.wav can be played",
            "cue %1/alarm.wav can be played"};
        QTest::newRow("all is well")
            << QByteArray("[Settings]\nSetTime=0:20:00\n") << "" << true << 0
            << QStringList{folderLine} + QStringList{"sound device: *"} + cues;
        QTest::newRow("no Timer.ini yet")
            << QByteArray() << "" << true << 0
            << QStringList{folderLine,
                           "%1/Timer.ini does not exist yet: every setting takes its default",
                           "sound device: *"} +
                   cues;
        // Lines count from 1 in the file: [Settings] is 1, IsSticky 2, the blank 3, SetTime 4,
        // IsOnTop 5 and [Setings] 6, which gives the numbers in the expected lines.
        QTest::newRow("values that do not read, a misspelt section")
            << QByteArray(
                   "[Settings]\r\nIsSticky=True\r\n\r\nSetTime=15 min\r\nIsOnTop=maybe\r\n"
                   "[Setings]\r\nIsSilent=True\r\n")
            << "" << true << 1
            << QStringList{folderLine,
                           "Timer.ini:4: SetTime \"15 min\" is not a time: it reads as 0:00:00 "
                           "(the "
                           "default is 0:15:00)",
                           "Timer.ini:5: IsOnTop \"maybe\" is not a truth (True or False): it "
                           "reads as False (the default is True)",
                           "Timer.ini:6: the timer never reads a section [Setings]",
                           "sound device: *"} +
                   cues;
        // No Timer.ini is written, and tick.wav alone is not copied, so only its cue line reports
        // a failure.
        QTest::newRow("a cue missing")
            << QByteArray() << "tick.wav" << true << 1
            << QStringList{folderLine,
                           "%1/Timer.ini does not exist yet: every setting takes its default",
                           "sound device: *",
                           cues[0],
                           cues[1],
                           cues[2],
                           "cue %1/tick.wav cannot be played: no such file",
                           cues[4]};
        // PULSE_SERVER is set to a socket path in the fresh copy that the test never creates, so
        // no device can be found.
        QTest::newRow("no sound device")
            << QByteArray("[Settings]\n") << "" << false << 1
            << QStringList{folderLine, "no sound device: no cue sounds"} + cues;
        // Leaving the module out of the copy is enough here, so this row needs no sound server and
        // is not skipped.
        QTest::newRow("no sound module")
            << QByteArray("[Settings]\n") << "libvandrelix-sound.so" << false << 1
            << QStringList{folderLine,
                           "no sound back end: no libvandrelix-sound.so beside the program: no "
                           "cue sounds"} +
                   cues;
    }
    void check() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, missingCue);
        QFETCH(bool, withSound);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);
        if (withSound && !sound.running()) QSKIP("no sound server");

        QTemporaryDir folder;
        const QDir built(PROGRAM_FOLDER);
        QVERIFY(QFile::copy(built.filePath(PROGRAM_NAME), folder.filePath(PROGRAM_NAME)));
        // The cues, and the modules the program opens when it needs them (the sound module).
        for (const QString& file : built.entryList({"*.wav", "lib*.so"}, QDir::Files))
            if (file != missingCue)
                QVERIFY(QFile::copy(built.filePath(file), folder.filePath(file)));
        // An empty ini column means the copy has no Timer.ini at all.
        if (!ini.isEmpty()) {
            QFile file(folder.filePath("Timer.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        const QStringList before = listing(folder.path());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With DISPLAY removed and the xcb platform forced, --check must finish without ever
        // opening a window.
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "xcb");  // would fail at once if a window were asked for
        if (!withSound) env.insert("PULSE_SERVER", "unix:" + folder.filePath("no-sound-server"));
        const Outcome o = runToEnd(folder.filePath(PROGRAM_NAME), {"--check"}, env);

        // SkipEmptyParts drops blank lines and the empty part after the final newline.
        QStringList lines = o.out.split('\n', Qt::SkipEmptyParts);
        for (QString& line : expected) line.replace("%1", folder.path());
        // The device's name is the sound server's own.
        for (int i = 0; i < lines.size() && i < expected.size(); ++i)
            if (expected[i].endsWith('*') && lines[i].startsWith(expected[i].chopped(1)))
                lines[i] = expected[i];
        QCOMPARE(lines, expected);
        QCOMPARE(o.exitCode, exitCode);
        // The listing taken before the run must match afterwards, so --check has created and
        // deleted nothing.
        QCOMPARE(listing(folder.path()), before);
    }
};

// No QApplication is made, since none of the rows needs a display.
QTEST_GUILESS_MAIN(CheckTest)
#include "tst_e2e_check.moc"
