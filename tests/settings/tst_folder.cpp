// Where the settings live: beside the program when the user may write there, otherwise in the
// user's configuration folder, with the shipped cues in the install's data folder; and the
// leftovers of a save cut short, cleared at the next start.
#include "settings/SettingsFolder.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class TestSettingsFolder : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString program, config;

private slots:
    void init() {
        program = root.filePath("opt/bin");
        config = root.filePath("config");
        QDir(root.path()).removeRecursively();
        QVERIFY(QDir().mkpath(program));
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
    }
    void cleanup() {
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qunsetenv("XDG_CONFIG_HOME");
    }

    // An install of the user's own keeps everything beside the program, as it always did.
    void besideAProgramTheUserOwns() {
        QCOMPARE(settings::settingsFolder(program), program);
        QCOMPARE(settings::cueFile(program, settings::settingsFolder(program), "/start.wav"),
                 program + "/start.wav");
        touch(config + "/vandrelix-timer/start.wav");
        QCOMPARE(settings::cueFile(program, settings::settingsFolder(program), "/start.wav"),
                 program + "/start.wav");
    }

    // A system install (its cues in the data folder beside it): the settings go to the
    // configuration folder, the user's own cue wins over the shipped one.
    void forASystemInstall() {
        touch(root.filePath("opt/share/vandrelix-timer/start.wav"));
        touch(root.filePath("opt/share/vandrelix-timer/alarm.wav"));
        const QString mine = config + "/vandrelix-timer";
        QCOMPARE(settings::settingsFolder(program), mine);
        touch(mine + "/start.wav");
        QCOMPARE(settings::cueFile(program, settings::settingsFolder(program), "/start.wav"),
                 mine + "/start.wav");
        QCOMPARE(settings::cueFile(program, mine, "/alarm.wav"),
                 root.filePath("opt/share/vandrelix-timer/alarm.wav"));

        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(settings::settingsFolder(program), QDir::homePath() + "/.config/vandrelix-timer");
    }

    void forAFolderTheUserCannotWrite() {
        if (::geteuid() == 0)
            QSKIP("root writes any folder; the data folder tells a system install");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(settings::settingsFolder(program), config + "/vandrelix-timer");
    }

    void leftoversOfASaveCutShort() {
        const QStringList stale = {"Timer.ini.Ab12Cd", "Timer.ini.000000"};
        const QStringList kept = {"Timer.ini",        "Timer.ini.bak",
                                  "Timer.ini.Ab12C",  "Timer.ini.Ab12Cd.old",
                                  "Other.ini.Ab12Cd", "Timer.lock"};
        for (const QString& name : stale + kept) touch(program + '/' + name);
        settings::removeStaleSaves(program + "/Timer.ini");
        QStringList left = QDir(program).entryList(QDir::Files);
        QStringList expected = kept;
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }
};

QObject* newTestSettingsFolder() {
    return new TestSettingsFolder;
}

#include "tst_folder.moc"
