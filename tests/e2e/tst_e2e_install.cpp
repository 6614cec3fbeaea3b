// The installed program: an install into a folder of the test's own, its launcher, and a
// start from that launcher that keeps its settings beside the installed program.
#include "Desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QStringList Cues = {"alarm.wav", "pause.wav", "start.wav", "tick.wav", "warning.wav"};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class InstallTest : public QObject {
    Q_OBJECT

    Desktop desktop;
    QTemporaryDir root;
    QString folder;  // where the program is installed; a blank in its name on purpose
    QString launcher;

    // Runs the install as the README's command does, with the user's data folder here.
    bool install() {
        QProcess cmake;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", root.filePath("share"));
        cmake.setProcessEnvironment(env);
        cmake.setProcessChannelMode(QProcess::ForwardedChannels);
        cmake.start("cmake", {"--install", BUILD_DIR, "--prefix", folder});
        return cmake.waitForFinished(60000) && cmake.exitStatus() == QProcess::NormalExit &&
               cmake.exitCode() == 0;
    }

    // As tools/install --uninstall does, from the last install's manifest.
    static bool uninstall() {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::ForwardedChannels);
        cmake.start("cmake", {"-DMANIFEST=" BUILD_DIR "/install_manifest.txt",
                              "-DCUES=" DEFAULT_CUES, "-P", UNINSTALL_SCRIPT});
        return cmake.waitForFinished(60000) && cmake.exitStatus() == QProcess::NormalExit &&
               cmake.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        QVERIFY(desktop.setUp());
        QVERIFY(root.isValid());
        folder = root.filePath("opt/vandrelix timer");
        launcher = root.filePath("share/applications/vandrelix-timer.desktop");
        QVERIFY(install());
    }
    void cleanupTestCase() { desktop.tearDown(); }

    // The manifest an uninstall works from names every file the install put in place.
    void manifestListsEverything() {
        QStringList expected = {
            folder + "/vandrelix-timer", folder + "/libvandrelix-web.so", launcher,
            root.filePath("share/icons/hicolor/scalable/apps/vandrelix-timer.svg")};
        for (const QString& cue : Cues) expected << folder + '/' + cue;
        expected << folder + "/libvandrelix-sound.so";
        QStringList listed = QString::fromUtf8(readAll(BUILD_DIR "/install_manifest.txt"))
                                 .split('\n', Qt::SkipEmptyParts);
        for (QString& path : listed) path = QDir::cleanPath(path);
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
    }

    void programCuesLauncherAndIcon() {
        QVERIFY(QFileInfo(folder + "/vandrelix-timer").isExecutable());
        for (const QString& cue : Cues)
            QVERIFY2(QFile::exists(folder + '/' + cue), qPrintable(cue));
        QVERIFY(!QFile::exists(folder + "/Timer.ini"));
        QVERIFY(
            QFile::exists(root.filePath("share/icons/hicolor/scalable/apps/vandrelix-timer.svg")));

        QProcess validate;
        validate.start("desktop-file-validate", {launcher});
        QVERIFY(validate.waitForFinished(10000));
        QCOMPARE(validate.exitCode(), 0);
        QCOMPARE(validate.readAll().trimmed(), QByteArray());
        QVERIFY(readAll(launcher).contains("\nExec=\"" + folder.toUtf8() + "/vandrelix-timer\"\n"));
    }

    // Started by the launcher's command from another folder, the program keeps its
    // Timer.ini beside itself.
    void startsFromTheLauncher() {
        QString exec;
        for (const QByteArray& line : readAll(launcher).split('\n'))
            if (line.startsWith("Exec=")) exec = QString::fromUtf8(line.mid(5));
        QVERIFY(exec.startsWith('"') && exec.endsWith('"'));
        QVERIFY(desktop.launch(exec.mid(1, exec.size() - 2)));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(0, 0), 10000);
        QVERIFY(desktop.exitAt({0, 0}));
        const QByteArray settings = readAll(folder + "/Timer.ini");
        QVERIFY(settings.contains("Left=0"));
        QVERIFY(settings.contains("Top=0"));
    }

    // Installing again keeps what the user has made of the folder.
    void reinstallKeepsTheUsersFiles() {
        QFile tick(folder + "/tick.wav");
        QVERIFY(tick.open(QIODevice::WriteOnly));
        tick.write("my own tick");
        tick.close();
        const QByteArray settings = readAll(folder + "/Timer.ini");
        QVERIFY(install());
        QCOMPARE(readAll(folder + "/tick.wav"), QByteArray("my own tick"));
        QCOMPARE(readAll(folder + "/Timer.ini"), settings);
    }

    // Uninstalling takes away what the install put in place and leaves the user's own.
    void uninstallLeavesOnlyTheUsersFiles() {
        QVERIFY(QFile::exists(folder + "/Timer.ini"));
        QVERIFY(uninstall());
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, (QStringList{"Timer.ini", "tick.wav"}));
        QCOMPARE(readAll(folder + "/tick.wav"), QByteArray("my own tick"));
        QVERIFY(!QFile::exists(launcher));
        QVERIFY(
            !QFile::exists(root.filePath("share/icons/hicolor/scalable/apps/vandrelix-timer.svg")));

        // Without the user's files, the folder goes too.
        QVERIFY(QFile::remove(folder + "/Timer.ini") && QFile::remove(folder + "/tick.wav"));
        QVERIFY(install());
        QVERIFY(uninstall());
        QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_MAIN(InstallTest)
#include "tst_e2e_install.moc"
