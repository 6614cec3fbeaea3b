// Where the settings live: beside the program when the user may write there, otherwise in the
// user's configuration folder, with the shipped cues in the install's data folder; when the
// timer may use a folder there; and the leftovers of a save cut short, cleared at the next start.
#include "settings/ProfileFile.h"
#include "settings/SettingsFolder.h"

#include <sys/stat.h>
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
        QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

    // The XDG base directory rules: a relative path is invalid and ignored, so the folder
    // never follows the working folder.
    void relativeConfigHomeIsIgnored() {
        touch(root.filePath("opt/share/vandrelix-timer/start.wav"));
        qputenv("XDG_CONFIG_HOME", "config");
        QCOMPARE(settings::configFolder(), QDir::homePath() + "/.config");
        QCOMPARE(settings::settingsFolder(program), QDir::homePath() + "/.config/vandrelix-timer");
    }

    void whoMayUseTheFolder_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("refusal");  // empty: the timer may use the folder
        QTest::newRow("the user's own") << "own"
                                        << "";
        QTest::newRow("not made yet") << "missing"
                                      << "";
        QTest::newRow("a group of the user's own may write it") << "own group"
                                                                << "";
        QTest::newRow("another user's") << "foreign"
                                        << "belongs to another user";
        QTest::newRow("others may write it") << "open"
                                             << "others may write";
        QTest::newRow("another group may write it") << "other group"
                                                    << "others may write";
        QTest::newRow("not made yet, in a folder others may write") << "missing in open"
                                                                    << "would be made in";
        QTest::newRow("not made yet, in another user's folder") << "missing in foreign"
                                                                << "would be made in";
    }
    void whoMayUseTheFolder() {
        QFETCH(QString, setUp);
        QFETCH(QString, refusal);
        const QString folder = config + "/vandrelix-timer";
        const QString made = setUp.startsWith("missing") ? config : folder;
        QVERIFY(QDir().mkpath(made));
        QVERIFY(
            QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = QFile::encodeName(made);
        if (setUp.endsWith("foreign") && ::chown(path, 65534, gid_t(-1)) != 0)
            QSKIP("the folder cannot be given to another user here");
        if (setUp.endsWith("open")) QCOMPARE(::chmod(path, 0777), 0);
        if (setUp == "own group") {
            QCOMPARE(::chown(path, uid_t(-1), ::getegid()), 0);
            QCOMPARE(::chmod(path, 0775), 0);
        }
        if (setUp == "other group") {
            const gid_t other = ::getegid() == 65534 ? 0 : 65534;
            if (::chown(path, uid_t(-1), other) != 0)
                QSKIP("the folder cannot be given to another group here");
            QCOMPARE(::chmod(path, 0775), 0);
        }

        QString error;
        const bool usable = settings::mayUseFolder(folder, program, &error);
        QCOMPARE(usable, refusal.isEmpty());
        QVERIFY2(error.contains(refusal), qPrintable(error));
        if (!usable) QVERIFY2(error.contains(folder), qPrintable(error));
        // Refused, the cues are the shipped ones, whatever the folder holds.
        if (!usable && QFileInfo::exists(folder)) {
            touch(folder + "/start.wav");
            QCOMPARE(settings::cueFile(program, QString(), "/start.wav"),
                     settings::dataFolder(program) + "/start.wav");
        }
    }

    // On a stick every file looks writable by all: the program's own folder stays in use.
    void aProgramFolderWritableByAll() {
        QCOMPARE(::chmod(QFile::encodeName(program), 0777), 0);
        QCOMPARE(settings::settingsFolder(program), program);
        QVERIFY(settings::mayUseFolder(program, program, nullptr));
    }

    // Dotfile managers link Timer.ini into the user's folder: reads and saves go through the
    // link to the user's file, and the link stays.
    void aTimerIniLinkedByTheUser() {
        const QString folder = config + "/vandrelix-timer";
        const QString kept = root.filePath("dotfiles/Timer.ini");
        touch(kept);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(kept, folder + "/Timer.ini"));
        QVERIFY(settings::mayUseFolder(folder, program, nullptr));

        QVERIFY(settings::profile::writeString(folder + "/Timer.ini", "Settings", "SetTime",
                                               "0:05:00"));
        QVERIFY(QFileInfo(folder + "/Timer.ini").isSymLink());
        QCOMPARE(settings::profile::getString(kept, "Settings", "SetTime", "none"), "0:05:00");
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
