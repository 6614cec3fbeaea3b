// The Debian package tools/package makes: its fields and files, what Debian's own tools say of
// it, and the program unpacked from it into a system folder its user cannot write, started
// under Xvfb with a home of the test's own. Run as root, the program runs as "nobody", since
// root may write any folder.
#include "e2e/Invocation.h"
#include "settings/SettingsKeys.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the package once in initTestCase, keeps its dpkg-deb listing in entries and its unpacked
// copy in root, and prepares a second temporary folder as the user's home, runtime folder and
// session bus; every later test reads these. The listing tests compare entries with expectedFiles,
// and the tool tests run file, objdump, Debian's validators and man on the unpacked copy. The run
// tests start the unpacked program through startTimer, talk to it with further invocations through
// runAsUser, end it with endTimer, then compare tree(root) with the snapshot in unpacked; cleanup
// kills any instance a failed test left running.
QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& data) {
    QFile file(path);
    // True only if every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Every file and folder below that folder.
QStringList tree(const QString& folder) {
    QStringList found;
    // Hidden and system entries are included, so a dot file written into the package tree also
    // shows up in the comparison.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    // Sorted, so two snapshots compare equal regardless of the order the iterator walks in.
    found.sort();
    return found;
}

const QStringList Cues = {"alarm.wav", "pause.wav", "start.wav", "tick.wav", "warning.wav"};

// A port of the loopback address that no one listens on; 0 when none was found.
int freePort() {
    // Binding to port 0 on the loopback address lets the kernel choose an unused port, which
    // getsockname then reads back.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    const bool found = ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) == 0;
    ::close(fd);
    // The port comes back in network byte order, hence ntohs.
    return found ? ntohs(at.sin_port) : 0;
}

// The files the package holds, with their modes; everything else in it is a folder.
QList<std::pair<QString, QString>> expectedFiles() {
    // Modes are written the way dpkg-deb -c prints them, so they compare as plain strings with the
    // listing.
    QList<std::pair<QString, QString>> files = {
        {"usr/bin/vandrelix-timer", "-rwxr-xr-x"},
        {"usr/lib/vandrelix-timer/libvandrelix-sound.so", "-rw-r--r--"},
        {"usr/lib/vandrelix-timer/libvandrelix-web.so", "-rw-r--r--"},
        {"usr/share/applications/org.vandrelix.Timer.desktop", "-rw-r--r--"},
        {"usr/share/icons/hicolor/scalable/apps/vandrelix-timer.svg", "-rw-r--r--"},
        {"usr/share/icons/hicolor/32x32/apps/vandrelix-timer.png", "-rw-r--r--"},
        {"usr/share/metainfo/org.vandrelix.Timer.metainfo.xml", "-rw-r--r--"},
        {"usr/share/man/man1/vandrelix-timer.1.gz", "-rw-r--r--"},
        {"usr/share/doc/vandrelix-timer/copyright", "-rw-r--r--"},
        {"usr/share/doc/vandrelix-timer/changelog.gz", "-rw-r--r--"},
    };
    for (const QString& cue : Cues)
        files.append({"usr/share/vandrelix-timer/" + cue, "-rw-r--r--"});
    return files;
}

// The first two columns of a dpkg-deb -c line: the mode string and owner/group, for example
// "root/root".
struct Entry {
    QString mode, owner;
};

}  // namespace

class PackageTest : public QObject {
    Q_OBJECT

    QString deb;
    QMap<QString, Entry> entries;  // dpkg-deb -c, by path without "./"
    QTemporaryDir root;            // the package unpacked
    QTemporaryDir user;            // the user's home, runtime folder and session bus
    QString program, dataFolder;
    // Taken right after unpacking and the permission change; any file the program writes under
    // root makes a later tree() differ.
    QStringList unpacked;  // the tree as unpacked, to tell anything written into it
    QProcessEnvironment environment;
    QProcess bus;
    QProcess timer;
    QString timerErr;

    // The effective user id decides whether the program must be dropped to another user.
    static bool asRoot() { return geteuid() == 0; }

    // The command line that runs a program as the test's user.
    static QStringList asUser(const QString& executable, const QStringList& arguments) {
        if (!asRoot()) return QStringList{executable} + arguments;
        // As root, setpriv switches to nobody and nogroup and clears supplementary groups, because
        // root could write the read-only folder and the checks would prove nothing.
        return QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                           "--",      executable} +
               arguments;
    }

    Outcome runAsUser(const QStringList& arguments, const QProcessEnvironment& env) {
        const QStringList line = asUser(program, arguments);
        // Each call runs a separate instance of the program with a 30-second limit; the run tests
        // use these to talk to the instance started by startTimer.
        return runToEnd(line.first(), line.mid(1), env, 30000);
    }

    QString control(const char* field) {
        // dpkg-deb -f prints the one control field; trimming removes the trailing newline.
        return runToEnd("dpkg-deb", {"-f", deb, field}).out.trimmed();
    }

    // The environment of a user whose settings folder is in configHome (unset: ~/.config).
    QProcessEnvironment userEnvironment(const QString& configHome) {
        QProcessEnvironment env = environment;
        // With no XDG_CONFIG_HOME, the user's settings folder falls back to ~/.config under the
        // test's HOME.
        if (configHome.isEmpty())
            env.remove("XDG_CONFIG_HOME");
        else
            env.insert("XDG_CONFIG_HOME", configHome);
        return env;
    }

    // Starts the unpacked program as the user and waits until it answers on the bus.
    bool startTimer(const QProcessEnvironment& env) {
        // Cleared per start, so a failure message shows only this run's standard error.
        timerErr.clear();
        const QStringList line = asUser(program, {});
        timer.setProcessEnvironment(env);
        // The user's home as working folder, so nothing relative to the program's own folder can
        // be created by accident.
        timer.setWorkingDirectory(user.filePath("home"));
        timer.start(line.first(), line.mid(1));
        if (!timer.waitForStarted()) return false;
        // Ready means the process is still running and a --status call exits with 0; the check is
        // repeated for up to 30 seconds, so a crash during start-up gives false instead of a wait.
        return QTest::qWaitFor(
            [&] {
                return timer.state() == QProcess::Running &&
                       runAsUser({"--status"}, env).exitCode == 0;
            },
            30000);
    }

    bool endTimer(const QProcessEnvironment& env) {
        // Asks the running instance to quit through --exit, then waits up to 30 seconds for it to
        // finish.
        if (runAsUser({"--exit"}, env).exitCode != 0) return false;
        if (!timer.waitForFinished(30000)) return false;
        // Appended, because cues reads standard error in pieces while the program runs, and each
        // read consumes what it returns.
        timerErr += QString::fromLocal8Bit(timer.readAllStandardError());
        return timer.exitStatus() == QProcess::NormalExit && timer.exitCode() == 0;
    }

    void stopTimer() {
        // Kills only an instance still running, so cleanup after a passing test does nothing.
        if (timer.state() == QProcess::NotRunning) return;
        timer.kill();
        timer.waitForFinished();
    }

    // Gives the folder to the test's user.
    bool giveToUser(const QString& path) {
        // Without root, everything already belongs to the test's user.
        if (!asRoot()) return true;
        return runToEnd("chown", {"-R", "nobody:nogroup", path}).exitCode == 0;
    }

private slots:
    void initTestCase() {
        QProcess package;
        package.setProcessChannelMode(QProcess::SeparateChannels);
        package.setReadChannel(QProcess::StandardOutput);
        package.start(SOURCE_DIR "/tools/package", {PACKAGE_BUILD_DIR});
        // Building the package may take up to 1400 seconds.
        QVERIFY(package.waitForFinished(1400 * 1000));
        const QByteArray log = package.readAllStandardError();
        // On failure the last 4000 characters of the build's standard error are shown.
        QVERIFY2(package.exitStatus() == QProcess::NormalExit && package.exitCode() == 0,
                 log.right(4000).constData());
        // The last line the tool prints on standard output is taken as the path of the .deb it
        // made.
        deb = QString::fromLocal8Bit(package.readAllStandardOutput()).trimmed().split('\n').last();
        QVERIFY2(QFile::exists(deb), qPrintable(deb));

        static const QRegularExpression line(
            "^(\\S+)\\s+(\\S+)\\s+\\d+\\s+\\S+\\s+\\S+\\s+\\./(.*?)/?$");
        for (const QString& l :
             runToEnd("dpkg-deb", {"-c", deb}).out.split('\n', Qt::SkipEmptyParts))
            if (const auto m = line.match(l); m.hasMatch())
                entries.insert(m.captured(3), {m.captured(1), m.captured(2)});
        QVERIFY(!entries.isEmpty());

        // Unpacked as a system folder: readable by all, the program's folder written by none.
        QVERIFY(root.isValid() && user.isValid());
        QVERIFY(runToEnd("dpkg-deb", {"-x", deb, root.path()}).exitCode == 0);
        // 0755: the temporary folders start owner-only, which the dropped user could not even
        // enter.
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(root.path(), open));
        QVERIFY(QFile::setPermissions(user.path(), open));
        program = root.filePath("usr/bin/vandrelix-timer");
        dataFolder = root.filePath("usr/share/vandrelix-timer");
        // 0555 on usr/bin, so no one but root can write beside the program.
        QVERIFY(QFile::setPermissions(root.filePath("usr/bin"),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        unpacked = tree(root.path());

        for (const char* folder : {"home", "run", "config"})
            QVERIFY(QDir(user.path()).mkpath(folder));
        // 0700, since a runtime folder must belong to its user alone.
        QVERIFY(QFile::setPermissions(user.filePath("run"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", user.filePath("home"));
        environment.insert("XDG_RUNTIME_DIR", user.filePath("run"));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // Turns on the program's logging for its cues, which the cues test reads from standard
        // error.
        environment.insert("QT_LOGGING_RULES", "vandrelix.cues=true");
        // No sound server: each cue says which file it would have played.
        environment.insert("PULSE_SERVER", "unix:" + user.filePath("no-sound-server"));
        // The display's key, for a user who cannot read xvfb-run's copy.
        if (const QString key = environment.value("XAUTHORITY"); !key.isEmpty()) {
            // Copied into the user's folder, which giveToUser then hands to the dropped user.
            QVERIFY(QFile::copy(key, user.filePath("Xauthority")));
            environment.insert("XAUTHORITY", user.filePath("Xauthority"));
        }
        QVERIFY(giveToUser(user.path()));

        // A private session bus started as the test's user; --print-address=1 writes its address
        // to standard output.
        const QStringList daemon =
            asUser("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        bus.start(daemon.first(), daemon.mid(1));
        QVERIFY(bus.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return bus.canReadLine(); }, 10000));
        // The first line the daemon prints is its address; every program run afterwards finds the
        // running instance through it.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
    }

    void cleanupTestCase() {
        stopTimer();
        bus.terminate();
        bus.waitForFinished();
        // Left writable again, so the folders can go.
        QFile::setPermissions(root.filePath("usr/bin"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void cleanup() { stopTimer(); }

    void fileName() {
        // The file name carries the version and dpkg's architecture, for example amd64.
        const QString arch = runToEnd("dpkg", {"--print-architecture"}).out.trimmed();
        QCOMPARE(QFileInfo(deb).fileName(),
                 QString("vandrelix-timer_" PROJECT_VERSION "_%1.deb").arg(arch));
    }

    void fields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("package") << "Package"
                                 << "^vandrelix-timer$";
        QTest::newRow("version") << "Version"
                                 << "^" PROJECT_VERSION "$";
        QTest::newRow("section") << "Section"
                                 << "^\\S+$";
        QTest::newRow("priority") << "Priority"
                                  << "^optional$";
        // A name, then an address in angle brackets with exactly one at-sign.
        QTest::newRow("maintainer") << "Maintainer"
                                    << "^[^<]+ <[^@>]+@[^>]+>$";
        QTest::newRow("homepage") << "Homepage"
                                  << "^https://";
        // A synopsis, then a long part of indented lines.
        QTest::newRow("description") << "Description"
                                     << "^[^\\n]{10,80}\\n( \\S[^\\n]*\\n?)+$";
        QTest::newRow("wayland") << "Recommends"
                                 << "^qt6-wayland$";
        QTest::newRow("Qt's translations") << "Suggests"
                                           << "^qt6-translations-l10n$";
        // From the libraries the program links, as dpkg-shlibdeps reads them.
        for (const char* library :
             {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
              "libqt6multimedia6", "libqt6dbus6", "libqt6network6", "libqt6httpserver6"})
            QTest::newRow(library) << "Depends"
                                   << QString("(^|, )%1( \\(>= [^)]+\\))?(,|$)")
                                          .arg(QRegularExpression::escape(library));
    }
    // For Depends, a row matches the library only as a whole comma-separated item, optionally with
    // "(>= version)", so libqt6core6 does not also match inside a longer name; escape() covers the
    // plus signs in libstdc++6.
    void fields() {
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        const QString value = control(qPrintable(field));
        QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(),
                 qPrintable(field + ": " + value));
    }

    void files_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mode");
        for (const auto& [path, mode] : expectedFiles())
            QTest::newRow(qPrintable(path)) << path << mode;
    }
    void files() {
        QFETCH(QString, path);
        QFETCH(QString, mode);
        // The path must appear in the listing as a file with that exact mode and owned by
        // root/root.
        QVERIFY2(entries.contains(path), qPrintable(path));
        QCOMPARE(entries.value(path).mode, mode);
        QCOMPARE(entries.value(path).owner, QString("root/root"));
    }

    // Nothing else: only the files above, in folders anyone may read.
    void nothingElse() {
        QStringList files;
        for (const auto& file : expectedFiles()) files << file.first;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (files.contains(it.key())) continue;
            // Any entry not listed in expectedFiles must be a 0755 folder, since a mode starting
            // with "d" marks a folder, so an extra file fails here.
            QVERIFY2(it.value().mode == "drwxr-xr-x", qPrintable(it.key() + " " + it.value().mode));
            QCOMPARE(it.value().owner, QString("root/root"));
        }
    }

    // Stripped, and with no run path into a build folder: the program and its module.
    void strippedWithoutRunPath_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "usr/bin/vandrelix-timer";
        QTest::newRow("web module") << "usr/lib/vandrelix-timer/libvandrelix-web.so";
        QTest::newRow("sound module") << "usr/lib/vandrelix-timer/libvandrelix-sound.so";
    }
    void strippedWithoutRunPath() {
        QFETCH(QString, path);
        const Outcome file = runToEnd("file", {"-b", root.filePath(path)});
        // The leading comma tells ", stripped" apart from ", not stripped".
        QVERIFY2(file.out.contains("ELF") && file.out.contains(", stripped"), qPrintable(file.out));
        const Outcome dynamic = runToEnd("objdump", {"-p", root.filePath(path)});
        // objdump -p prints the dynamic section, where RPATH or RUNPATH would appear.
        QCOMPARE(dynamic.exitCode, 0);
        QVERIFY2(!dynamic.out.contains("RPATH") && !dynamic.out.contains("RUNPATH"),
                 qPrintable(dynamic.out));
    }

    // What Debian's tools say: no error, and from the man page not even a warning.
    void debianTools_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("quiet");  // nothing on standard error
        QTest::newRow("desktop-file-validate")
            << "desktop-file-validate"
            << QStringList{root.filePath("usr/share/applications/org.vandrelix.Timer.desktop")}
            << true;
        QTest::newRow("appstreamcli")
            << "appstreamcli"
            << QStringList{"validate", "--no-net",
                           root.filePath("usr/share/metainfo/org.vandrelix.Timer.metainfo.xml")}
            << true;
        QTest::newRow("man") << "man"
                             << QStringList{"--warnings", "-l", "-Tutf8", "-Z",
                                            root.filePath(
                                                "usr/share/man/man1/vandrelix-timer.1.gz")}
                             << true;
        // Lintian grumbles on standard error when run by root.
        QTest::newRow("lintian") << "lintian" << QStringList{"--fail-on", "error", deb} << false;
    }
    void debianTools() {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(bool, quiet);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fixed locale and page width keep the tools' output and man's line breaks the same from
        // run to run.
        env.insert("LC_ALL", "C.UTF-8");
        env.insert("MANWIDTH", "80");
        const Outcome r = runToEnd(tool, arguments, env, 600000);
        const QString said = r.out + r.err;
        QVERIFY2(r.exitCode == 0, qPrintable(said));
        // An "E: " line starts each of lintian's errors.
        QVERIFY2(!QRegularExpression("(^|\\n)E: ").match(r.out).hasMatch(), qPrintable(said));
        // man --warnings reports formatting problems on standard error, so the quiet rows fail on
        // any warning.
        if (quiet) QVERIFY2(r.err.trimmed().isEmpty(), qPrintable(r.err));
    }

    // The man page keeps up with the program's options and Timer.ini's keys.
    void manPageNamesEverything() {
        const Outcome gunzip =
            runToEnd("gzip", {"-dc", root.filePath("usr/share/man/man1/vandrelix-timer.1.gz")});
        QCOMPARE(gunzip.exitCode, 0);
        // Undoes roff's escaped hyphens and spaces, so options and keys can be searched as plain
        // text.
        const QString page = QString(gunzip.out).replace("\\-", "-").replace("\\ ", " ");

        const Outcome help = runAsUser({"--help"}, environment);
        QCOMPARE(help.exitCode, 0);
        QStringList missing, options;
        static const QRegularExpression option("--[a-z][a-z-]*");
        // Every long option that --help mentions must also appear in the man page.
        for (auto it = option.globalMatch(help.out); it.hasNext();) options << it.next().captured();
        QVERIFY(!options.isEmpty());
        for (const QString& o : options)
            if (!page.contains(o)) missing << o;
        for (const settings::SettingKey& key : settings::keys::allKeys()) {
            const QString def = key.defaultValue ? QString(key.defaultValue) : QString();
            // A key with a default must appear as name=default, one without as its bare name.
            const QString named = def.isEmpty() ? QString(key.name) : key.name + ('=' + def);
            if (!page.contains(named)) missing << named;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // Started from a folder the user cannot write, the timer keeps Timer.ini in the user's
    // configuration folder, makes it on the first write, reads it from there at the next
    // start, and writes nothing beside the program.
    void settingsLiveInTheConfigFolder_data() {
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_CONFIG_HOME")
            << user.filePath("config") << user.filePath("config/vandrelix-timer");
        QTest::newRow("~/.config") << QString() << user.filePath("home/.config/vandrelix-timer");
    }
    void settingsLiveInTheConfigFolder() {
        QFETCH(QString, configHome);
        QFETCH(QString, folder);
        const QProcessEnvironment env = userEnvironment(configHome);
        // The folder must not exist yet, so the first run has to create it.
        QVERIFY(!QFileInfo::exists(folder));

        QVERIFY(startTimer(env));
        QVERIFY2(endTimer(env), qPrintable(timerErr));
        // A plain start and exit already writes the place, so Timer.ini exists with Left and Top.
        const QByteArray settings = readAll(folder + "/Timer.ini");
        QVERIFY2(settings.contains("Left=") && settings.contains("Top="), settings.constData());
        QCOMPARE(tree(root.path()), unpacked);

        // Written by the test, and so owned by root when running as root; giveToUser hands it
        // back.
        QVERIFY(write(folder + "/Timer.ini", "[Settings]\nSetTime=0:00:07\n"));
        QVERIFY(giveToUser(folder));
        QVERIFY(startTimer(env));
        const Outcome status = runAsUser({"--status"}, env);
        // The first line of --status shows the time read from the file, proving that the next
        // start reads it from this folder.
        QCOMPARE(status.out.split('\n').first(), QString("ready 0:00:07"));
        QVERIFY2(endTimer(env), qPrintable(timerErr));
        QCOMPARE(tree(root.path()), unpacked);
    }

    // The cues come from the package's data folder unless the user has one of that name in
    // the configuration folder.
    void cues_data() {
        QTest::addColumn<bool>("own");
        QTest::newRow("shipped") << false;
        QTest::newRow("the user's own") << true;
    }
    void cues() {
        QFETCH(bool, own);
        // A separate configuration folder per row, so the user's own cue from one row cannot reach
        // the other.
        const QString configHome = user.filePath(own ? "cues-own" : "cues-shipped");
        const QString folder = configHome + "/vandrelix-timer";
        QVERIFY(QDir().mkpath(folder));
        // Only start.wav is copied; the program must take it from the user's folder instead of the
        // shipped one.
        if (own) QVERIFY(QFile::copy(dataFolder + "/start.wav", folder + "/start.wav"));
        QVERIFY(giveToUser(configHome));
        const QProcessEnvironment env = userEnvironment(configHome);

        QVERIFY(startTimer(env));
        QCOMPARE(runAsUser({"--go"}, env).exitCode, 0);
        // Captures the logged path of start.wav and the rest of its line, which says whether the
        // file was found.
        static const QRegularExpression cue("cue (/\\S*/start\\.wav)([^\\n]*)");
        QRegularExpressionMatch said;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         // Standard error is drained on each poll for up to 10 seconds, and the
                         // whole text collected so far is searched.
                         timerErr += QString::fromLocal8Bit(timer.readAllStandardError());
                         return (said = cue.match(timerErr)).hasMatch();
                     },
                     10000),
                 qPrintable(timerErr));
        // Both paths are cleaned before the comparison, since the logged path may hold redundant
        // parts such as a double slash.
        QCOMPARE(QDir::cleanPath(said.captured(1)),
                 QDir::cleanPath((own ? folder : dataFolder) + "/start.wav"));
        // The cue fails to sound only for lack of a sound server, not because the file was
        // missing.
        QVERIFY2(!said.captured(2).contains("no such file"), qPrintable(said.captured()));
        QVERIFY2(endTimer(env), qPrintable(timerErr));
        QCOMPARE(tree(root.path()), unpacked);
    }

    // The program opens its web server's module from the package's library folder when asked
    // to serve, and serves its page.
    void servesItsPage() {
        const QString configHome = user.filePath("web");
        QVERIFY(QDir().mkpath(configHome));
        QVERIFY(giveToUser(configHome));
        const QProcessEnvironment env = userEnvironment(configHome);
        // A port that was free just now, for the running instance to bind.
        const int port = freePort();
        QVERIFY(port > 0);

        QVERIFY(startTimer(env));
        const Outcome web = runAsUser({QString("--web=%1").arg(port)}, env);
        QVERIFY2(web.exitCode == 0, qPrintable(web.err));
        // The reply must name this loopback address and port, followed by a 32-digit hexadecimal
        // token.
        QVERIFY2(QRegularExpression(
                     QString("^web http://127\\.0\\.0\\.1:%1/ token [0-9a-f]{32}\n").arg(port))
                     .match(web.out)
                     .hasMatch(),
                 qPrintable(web.out));
        QVERIFY2(endTimer(env), qPrintable(timerErr));
        // Opening the web module from the package's library folder must not have failed in the
        // running instance.
        QVERIFY2(!timerErr.contains("cannot serve"), qPrintable(timerErr));
        QCOMPARE(tree(root.path()), unpacked);
    }
};

QTEST_MAIN(PackageTest)
#include "tst_package.moc"
