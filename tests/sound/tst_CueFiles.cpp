/*
 * Checks the generated cue WAV files and the CMake script that places them. For each cue,
 * readWaveFormat and isPlayableWave must accept the file as 16-bit mono PCM of a plausible length
 * whose peak passes a quarter of full scale. The five files must also differ byte for byte. A last
 * slot runs the placing script into a temporary folder. It checks that a file or folder already
 * there is kept and that the absent cues are copied in.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "sound/SoundCues.h"

namespace {

const QStringList kCues = {"start.wav", "pause.wav", "warning.wav", "tick.wav", "alarm.wav"};

QString generated(const QString& name) {
    return QStringLiteral(GENERATED_CUES "/") + name;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The loudest sample of a 16-bit file, as a share of full scale.
double peak(const QByteArray& wave, qint64 dataBytes) {
    // Takes the last dataBytes bytes as the samples, so the result is right only when the data
    // chunk ends the file. The i + 1 < dataBytes bound skips an odd trailing byte.
    const char* samples = wave.constData() + wave.size() - dataBytes;
    int loudest = 0;
    for (qint64 i = 0; i + 1 < dataBytes; i += 2) {
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(samples + i))));
    }
    // Dividing by 32768 makes the most negative sample read as exactly 1.0.
    return loudest / 32768.0;
}

}  // namespace

class CueFilesTest : public QObject {
    Q_OBJECT

private slots:
    void generatedCueIsAudiblePcm_data();
    void generatedCueIsAudiblePcm();
    void generatedCuesDiffer();
    void placingKeepsWhatTheProgramFolderHolds();
};

void CueFilesTest::generatedCueIsAudiblePcm_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");

    QTest::newRow("start") << "start.wav" << 0.2 << 1.0;
    QTest::newRow("pause") << "pause.wav" << 0.2 << 1.0;
    QTest::newRow("warning") << "warning.wav" << 0.2 << 1.0;
    QTest::newRow("tick") << "tick.wav" << 0.02 << 0.1;
    QTest::newRow("alarm") << "alarm.wav" << 2.0 << 4.0;
}

void CueFilesTest::generatedCueIsAudiblePcm() {
    QFETCH(QString, name);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);

    const QString path = generated(name);
    const auto format = readWaveFormat(path);
    QVERIFY(format);
    QVERIFY(isPlayableWave(path));
    QCOMPARE(format->formatTag, 1);
    QCOMPARE(format->channels, 1);
    QCOMPARE(format->bitsPerSample, 16);
    QVERIFY(format->sampleRate == 22050 || format->sampleRate == 44100);
    QVERIFY2(format->seconds() >= minSeconds && format->seconds() <= maxSeconds,
             qPrintable(QString::number(format->seconds())));
    // The generator writes the data chunk last, so the samples are the file's tail.
    const QByteArray bytes = contents(path);
    // 44 bytes is the 12-byte RIFF header, a 24-byte PCM fmt chunk and the data chunk's 8-byte
    // header. Any extra chunk or trailing byte therefore fails here, before peak reads the tail.
    QCOMPARE(bytes.size(), 44 + format->dataBytes);
    QVERIFY(peak(bytes, format->dataBytes) > 0.25);
}

void CueFilesTest::generatedCuesDiffer() {
    QSet<QByteArray> distinct;
    // QSet keeps one copy of identical contents, so the count equals the list's size only if every
    // file differs. Two unreadable files would both read as empty and collide.
    for (const QString& name : kCues) distinct.insert(contents(generated(name)));
    QCOMPARE(distinct.size(), kCues.size());
}

// A user's own cue, even a folder in a cue's place, survives a rebuild; only the missing
// defaults are filled in.
void CueFilesTest::placingKeepsWhatTheProgramFolderHolds() {
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QDir folder(program.path());
    const QByteArray ownTick = "the user's own tick";
    {
        QFile tick(folder.filePath("tick.wav"));
        QVERIFY(tick.open(QIODevice::WriteOnly));
        tick.write(ownTick);
    }
    QVERIFY(folder.mkdir("alarm.wav"));

    QProcess cmake;
    // cmake -P runs the script with FROM and TO defined by the -D options, which come before -P.
    // GENERATED_CUES is spliced into the FROM literal at compile time.
    cmake.start(CMAKE_PROGRAM,
                {"-DFROM=" GENERATED_CUES, "-DTO=" + folder.path(), "-P", PLACE_MISSING_SCRIPT});
    QVERIFY(cmake.waitForFinished());
    // On failure the script's stderr becomes the message, so the reason the placing failed is
    // shown.
    QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0,
             cmake.readAllStandardError().constData());

    QCOMPARE(contents(folder.filePath("tick.wav")), ownTick);
    QVERIFY(QFileInfo(folder.filePath("alarm.wav")).isDir());
    for (const QString& name : QStringList{"start.wav", "pause.wav", "warning.wav"}) {
        QCOMPARE(contents(folder.filePath(name)), contents(generated(name)));
    }
}

QTEST_MAIN(CueFilesTest)
#include "tst_CueFiles.moc"
