/*
 * Runs the program under test on an X desktop, drives it with xdotool and inspects it with
 * xwininfo, xprop and screen grabs. setUp starts openbox and copies the built program, its cues
 * and modules into a temporary folder. start writes Timer.ini there, and launch starts the program
 * and waits for its visible window, whose id windowGeometry falls back to. The click and menu
 * helpers move the real pointer, and savedKey reads back what the program saved. tearDown kills
 * the program, then stops the window manager.
 */
#include "Desktop.h"

#include "settings/clsINIFunctions.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

// Empty when xdotool does not finish within ten seconds or prints nothing.
QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForFinished(10000)) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QImage grab(const QRect& area) {
    // Window 0 grabs from the whole screen, so the area is in screen coordinates.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// A pixel counts as a colour when that channel is above 200 and the other two below 60: (30, 30,
// 230) is blue, (100, 100, 230) is not.
bool blue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}
bool white(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}
bool green(QRgb pixel) {
    return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}
bool red(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool Desktop::setUp() {
    if (!m_folder.isValid()) return false;
    // A window mapped while the window manager is still starting can stay unmapped, so
    // the program starts only once openbox runs its start-up command.
    const QString ready = m_folder.filePath("window-manager-ready");
    m_windowManager.start("openbox", {"--startup", "touch " + ready});
    if (!m_windowManager.waitForStarted()) return false;
    if (!QTest::qWaitFor([&] { return QFile::exists(ready); }, 30000)) return false;
    const QDir built(PROGRAM_FOLDER);
    // QFile::copy does not overwrite, so the folder must not already hold these files.
    if (!QFile::copy(built.filePath(PROGRAM_NAME), m_folder.filePath(PROGRAM_NAME))) return false;
    // The cues, and the modules the program opens when it needs them.
    for (const QString& file : built.entryList({"*.wav", "lib*.so"}, QDir::Files))
        if (!QFile::copy(built.filePath(file), m_folder.filePath(file))) return false;
    return true;
}

// Copies the program and its modules, but not the cues or Timer.ini; the target folder must not
// already hold them.
bool Desktop::copyProgram(const QString& folder) const {
    const QDir to(folder);
    if (!QFile::copy(m_folder.filePath(PROGRAM_NAME), to.filePath(PROGRAM_NAME))) return false;
    for (const QString& module : QDir(m_folder.path()).entryList({"lib*.so"}, QDir::Files))
        if (!QFile::copy(m_folder.filePath(module), to.filePath(module))) return false;
    return true;
}

void Desktop::tearDown() {
    // Killed, not asked to close, so the program's own exit path plays no part.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    m_windowManager.terminate();
    m_windowManager.waitForFinished();
}

bool Desktop::start(const QByteArray& ini, const QStringList& arguments) {
    QFile file(m_folder.filePath("Timer.ini"));
    // WriteOnly empties any earlier Timer.ini before the new settings go in.
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(ini);
    file.close();

    return launch(m_folder.filePath(PROGRAM_NAME), arguments);
}

bool Desktop::startWithoutSettings() {
    QFile::remove(m_folder.filePath("Timer.ini"));
    // Checked again so a failed removal counts as a failure rather than starting with old
    // settings.
    if (QFile::exists(m_folder.filePath("Timer.ini"))) return false;
    return launch(m_folder.filePath(PROGRAM_NAME));
}

bool Desktop::launch(const QString& executable, const QStringList& arguments) {
    // A program still running from an earlier start is killed first, so one instance runs.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    program.setWorkingDirectory(m_folder.path());
    // What the program says goes to the test's log, to tell why a window never came.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(executable, arguments);
    if (!program.waitForStarted()) return false;
    const QString pid = QString::number(program.processId());
    // Cleared first so a failed start does not leave the earlier run's window id behind.
    windowId.clear();
    return QTest::qWaitFor(
        [&] {
            return !(windowId = xdotool({"search", "--onlyvisible", "--pid", pid})).isEmpty();
        },
        30000);
}

QRect Desktop::windowGeometry(const QString& window) {
    // xwininfo gives the inner area on the screen; xdotool counts a frame's offsets twice.
    QRect r;
    const QString id = window.isEmpty() ? windowId : window;
    QProcess info;
    info.start("xwininfo", {"-id", id});
    if (!info.waitForFinished(10000)) return r;
    for (const QString& line : QString::fromLocal8Bit(info.readAllStandardOutput()).split('\n')) {
        const QString key = line.section(':', 0, 0).trimmed();
        // A line such as "  Absolute upper-left X:  100" gives key "Absolute upper-left X" and
        // value 100; keys not found leave their part at 0.
        const int value = line.section(':', 1).trimmed().toInt();
        if (key == "Absolute upper-left X") r.moveLeft(value);
        if (key == "Absolute upper-left Y") r.moveTop(value);
        if (key == "Width") r.setWidth(value);
        if (key == "Height") r.setHeight(value);
    }
    return r;
}

QPoint Desktop::frameTopLeft(const QString& window) {
    return frameGeometry(window).topLeft();
}

QRect Desktop::frameGeometry(const QString& window) {
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    QProcess prop;
    prop.start("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    if (!prop.waitForFinished(10000)) return {};
    const QStringList extents =
        QString::fromLocal8Bit(prop.readAllStandardOutput()).section('=', 1).split(',');
    if (extents.size() != 4) return {};
    // The extents come as left, right, top, bottom, and QMargins takes left, top, right, bottom.
    // With "4, 4, 20, 4", an inner area at (100, 100), 300 by 200, gives a frame at (96, 80), 308
    // by 224.
    return windowGeometry(window).marginsAdded(
        QMargins(extents[0].trimmed().toInt(), extents[2].trimmed().toInt(),
                 extents[1].trimmed().toInt(), extents[3].trimmed().toInt()));
}

bool Desktop::keptAbove(const QString& window) {
    QProcess prop;
    prop.start("xprop", {"-id", window, "_NET_WM_STATE"});
    if (!prop.waitForFinished(10000)) return false;
    // True only when the window manager lists the above state among the window's states.
    return prop.readAllStandardOutput().contains("_NET_WM_STATE_ABOVE");
}

QString Desktop::findWindow(const QString& title) {
    // xdotool takes a POSIX extended expression, in which a backslash before an ordinary
    // character such as ' or ! is no longer that character.
    QString pattern = "^";
    for (const QChar c : title) {
        // "Timer (1)" becomes "^Timer \(1\)$", an exact match on the whole title; only the first
        // matching window is returned.
        if (QStringLiteral(".[]{}()\\*+?^$|").contains(c)) pattern += '\\';
        pattern += c;
    }
    return xdotool({"search", "--onlyvisible", "--name", pattern + "$"}).section('\n', 0, 0);
}

QString Desktop::cover(QWindow& window) {
    window.setTitle("Cover");
    // A 480 by 320 window at the screen's corner, activated and raised so it lies over other
    // windows; empty when it does not appear within ten seconds.
    window.setGeometry(0, 0, 480, 320);
    window.show();
    QString id;
    if (!QTest::qWaitFor([&] { return !(id = findWindow("Cover")).isEmpty(); }, 10000)) return {};
    xdotool({"windowactivate", "--sync", id});
    xdotool({"windowraise", id});
    return id;
}

QStringList Desktop::programWindows() {
    return xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())})
        .split('\n', Qt::SkipEmptyParts);
}

bool Desktop::chooseFromMenu(const QPoint& at, int downs) {
    QStringList keys;
    // Two downs give the keys Down, Down, Return.
    for (int i = 0; i < downs; ++i) keys << "Down";
    return chooseFromMenu(at, keys << "Return");
}

bool Desktop::chooseFromMenu(const QPoint& at, const QStringList& keys) {
    click(at, 3);
    // The menu opens with its corner at the pointer, and has the keyboard once drawn: light,
    // with dark writing.
    QString menu;
    if (!QTest::qWaitFor(
            [&] {
                for (const QString& window : programWindows()) {
                    const QRect area = windowGeometry(window);
                    // The main window is skipped, and only a window whose corner sits exactly at
                    // the click is judged. A 100 by 50 window needs more than 2500 light pixels
                    // and at least one dark one; when several windows pass, the last one checked
                    // is kept.
                    if (window == windowId || area.topLeft() != at) continue;
                    const QImage image = grab(area);
                    if (count(image, [](QRgb p) { return qGray(p) > 200; }) >
                            image.width() * image.height() / 2 &&
                        count(image, [](QRgb p) { return qGray(p) < 80; }) > 0)
                        menu = window;
                }
                return !menu.isEmpty();
            },
            10000))
        return false;
    xdotool(QStringList{"key", "--delay", "50"} + keys);
    // The choice counts as taken once that menu window is no longer among the program's windows.
    return QTest::qWaitFor([&] { return !programWindows().contains(menu); }, 10000);
}

void Desktop::click(const QPoint& at, int button) {
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
             QString::number(button)});
}

bool Desktop::exitAt(const QPoint& place) {
    click(place + QPoint(20, 33));
    // True only when the click ends the program within ten seconds with a normal exit and code 0.
    return program.waitForFinished(10000) && program.exitStatus() == QProcess::NormalExit &&
           program.exitCode() == 0;
}

QString Desktop::savedKey(const char* key, const char* section) {
    clsINIFunctions settings;
    settings.setINIfile(m_folder.filePath("Timer.ini"));
    // GetKey takes the section before the key, the reverse of this method's order, and is given
    // "none" as its third argument.
    return settings.GetKey(section, key, "none");
}
