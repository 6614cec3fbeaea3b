// The window system the program asks Qt for: X11 where it answers, Wayland where only a
// compositor answers, the user's own choice always; tried on real sockets.
#include "forms/WindowSystem.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every variable these tests change; init saves and cleanup restores each one, so no row's
// settings leak into the next or outlive the run.
const char* const Variables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                 "XDG_RUNTIME_DIR"};

// A socket file whose owner is gone: bound, never listening, so a connection is refused.
bool leaveDeadSocket(const QString& path) {
    // qstrncpy copies at most sizeof sun_path - 1 bytes and terminates, so a longer path would be
    // cut short.
    const QByteArray name = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the socket file; closing without listen leaves the file with nothing accepting,
    // so a client finds it but its connect is refused.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

}  // namespace

class WindowSystemTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;  // the session's XDG_RUNTIME_DIR
    // A second directory for sockets named by absolute path, outside XDG_RUNTIME_DIR.
    QTemporaryDir elsewhere;
    // A local server whose listening socket the detection has to count as a running Wayland
    // session.
    QLocalServer compositor;
    // Values of the variables that were set before init, by name; a variable missing here was
    // unset and is unset again in cleanup.
    QHash<QByteArray, QByteArray> saved;

    // A null value unsets the variable, keeping "not set" apart from an empty value.
    void set(const char* variable, const QString& value) {
        if (value.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, value.toLocal8Bit());
    }

private slots:
    // Runs before each test and data row: DISPLAY :64999 leaves X unreachable, and with
    // QT_QPA_PLATFORM and WAYLAND_DISPLAY unset each row starts with no user choice and no named
    // compositor.
    void init() {
        for (const char* v : Variables)
            if (qEnvironmentVariableIsSet(v)) saved.insert(v, qgetenv(v));
        // No X server listens on a display this far up.
        qputenv("DISPLAY", ":64999");
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    // Closing the server and deleting every file in the runtime directory, sockets included
    // through QDir::System, leaves the next row no compositor, not even the dead socket
    // deadSocketIsNoCompositor binds.
    void cleanup() {
        compositor.close();
        for (const QString& name : QDir(runtime.path()).entryList(QDir::System | QDir::Files))
            QFile::remove(runtime.filePath(name));
        for (const char* v : Variables) {
            if (saved.contains(v))
                qputenv(v, saved.value(v));
            else
                qunsetenv(v);
        }
        saved.clear();
    }

    // X is preferred whenever it answers, even beside Wayland; Wayland is chosen only when alone;
    // a user's choice gives an empty name whatever answers.
    void choice_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("x");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QString>("platform");  // "none" when nothing answers
        QTest::newRow("X alone") << false << true << false << "xcb";
        QTest::newRow("X beside Wayland") << false << true << true << "xcb";
        QTest::newRow("Wayland alone") << false << false << true << "wayland";
        QTest::newRow("nothing") << false << false << false << "none";
        QTest::newRow("the user's choice, with X") << true << true << true << "";
        QTest::newRow("the user's choice, with nothing") << true << false << false << "";
    }
    void choice() {
        QFETCH(bool, chosen);
        QFETCH(bool, x);
        QFETCH(bool, wayland);
        QFETCH(QString, platform);
        const auto given = forms::platformFor({chosen, x, wayland});
        // An absent result is shown as "none", while the empty name given for a user's choice
        // compares equal to "".
        QCOMPARE(given ? QString::fromLatin1(*given) : QString("none"), platform);
    }

    // Where a compositor listens, and whether that counts as one answering.
    void waylandFound_data() {
        QTest::addColumn<QString>("listening");  // relative to XDG_RUNTIME_DIR, or absolute
        QTest::addColumn<QString>("named");      // WAYLAND_DISPLAY; null when unset
        QTest::addColumn<bool>("found");
        // With WAYLAND_DISPLAY unset only wayland-0 is looked for; a name starting with '/' is a
        // full path, and once a name is set a socket under another name does not count.
        QTest::newRow("the default socket") << "wayland-0" << QString() << true;
        QTest::newRow("a named socket") << "wayland-1"
                                        << "wayland-1" << true;
        QTest::newRow("named by its path") << "/elsewhere"
                                           << "/elsewhere" << true;
        QTest::newRow("another socket than named") << "wayland-0"
                                                   << "wayland-1" << false;
        QTest::newRow("no socket") << QString() << QString() << false;
    }
    void waylandFound() {
        QFETCH(QString, listening);
        QFETCH(QString, named);
        QFETCH(bool, found);
        // Relative names go in the runtime directory; names beginning with '/' are appended to the
        // path of elsewhere.
        const auto place = [&](const QString& name) {
            return name.startsWith('/') ? elsewhere.path() + name : runtime.filePath(name);
        };
        if (!listening.isEmpty()) QVERIFY(compositor.listen(place(listening)));
        if (!named.isNull()) set("WAYLAND_DISPLAY", named.startsWith('/') ? place(named) : named);
        const forms::WindowSystems systems = forms::findWindowSystems();
        QCOMPARE(systems.waylandReachable, found);
        // Both stay false in every row, because init left X unreachable and no platform set.
        QVERIFY(!systems.xReachable);
        QVERIFY(!systems.platformChosen);
    }

    void deadSocketIsNoCompositor() {
        // The file existing is not enough; detection needs a connection to succeed.
        QVERIFY(leaveDeadSocket(runtime.filePath("wayland-0")));
        QVERIFY(QFile::exists(runtime.filePath("wayland-0")));
        QVERIFY(!forms::findWindowSystems().waylandReachable);
    }

    void choosingSetsThePlatform() {
        QString error;
        // With neither system reachable the call fails, fills in the message and leaves
        // QT_QPA_PLATFORM unset.
        QVERIFY(!forms::chooseWindowSystem(&error));
        QCOMPARE(error, "cannot show the timer: no X server answers and no Wayland session runs");
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

        QVERIFY(compositor.listen(runtime.filePath("wayland-0")));
        // With the default socket listening, the call succeeds and sets QT_QPA_PLATFORM to
        // wayland.
        QVERIFY(forms::chooseWindowSystem(&error));
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), "wayland");

        // Once chosen, the user's platform is kept and nothing is tried.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        compositor.close();
        QVERIFY(forms::findWindowSystems().platformChosen);
        QVERIFY(forms::chooseWindowSystem(&error));
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), "offscreen");
    }
};

QTEST_GUILESS_MAIN(WindowSystemTest)
#include "tst_windowsystem.moc"
