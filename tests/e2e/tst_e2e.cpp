// The real program on a virtual screen: where its window appears, that GO! runs the
// clock, and that EXIT ends it and saves its place.
#include "settings/clsINIFunctions.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs xdotool to its end and gives what it printed.
QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForFinished(10000)) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QImage grab(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

bool blue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

// How many pixels of the image pass the test.
template <typename Test>
int count(const QImage& image, Test test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

bool white(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

bool green(QRgb pixel) {
    return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

    QProcess windowManager;
    QTemporaryDir folder;
    QProcess program;
    QString windowId;

    // The window's place as the X server reports it.
    QRect windowGeometry() {
        QRect r;
        for (const QString& line :
             xdotool({"getwindowgeometry", "--shell", windowId}).split('\n')) {
            const QString key = line.section('=', 0, 0);
            const int value = line.section('=', 1).toInt();
            if (key == "X") r.moveLeft(value);
            if (key == "Y") r.moveTop(value);
            if (key == "WIDTH") r.setWidth(value);
            if (key == "HEIGHT") r.setHeight(value);
        }
        return r;
    }

    void click(const QPoint& at) {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

    // Starts the program in its folder with these settings and waits for its window.
    void start(const QByteArray& ini) {
        QFile file(folder.filePath("Timer.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
        file.close();

        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        program.setWorkingDirectory(folder.path());
        // What the program says goes to the test's log, to tell why a window never came.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(folder.filePath(PROGRAM_NAME), {});
        QVERIFY(program.waitForStarted());
        const QString pid = QString::number(program.processId());
        windowId.clear();
        QTRY_VERIFY_WITH_TIMEOUT(
            !(windowId = xdotool({"search", "--onlyvisible", "--pid", pid})).isEmpty(), 30000);
    }

    // Clicks EXIT on the compact window at that place and waits for the program to end.
    void exitAt(const QPoint& place) {
        click(place + QPoint(20, 33));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    QString savedKey(const char* key) {
        clsINIFunctions settings;
        settings.setINIfile(folder.filePath("Timer.ini"));
        return settings.GetKey("Settings", key, "none");
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        // A window mapped while the window manager is still starting can stay unmapped, so
        // the program starts only once openbox runs its start-up command.
        const QString ready = folder.filePath("window-manager-ready");
        windowManager.start("openbox", {"--startup", "touch " + ready});
        QVERIFY(windowManager.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 30000);
        const QDir built(PROGRAM_FOLDER);
        QVERIFY(QFile::copy(built.filePath(PROGRAM_NAME), folder.filePath(PROGRAM_NAME)));
        for (const QString& cue : built.entryList({"*.wav"}, QDir::Files))
            QVERIFY(QFile::copy(built.filePath(cue), folder.filePath(cue)));
    }

    void cleanupTestCase() {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        windowManager.terminate();
        windowManager.waitForFinished();
    }

    void windowAppearsAtItsStoredPlace() {
        start("[Settings]\r\nLeft=1500\r\nTop=3000\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(), QRect(100, 200, 163, 42), 10000);
        // The title strip runs from blue at its top edge towards black.
        QTRY_VERIFY_WITH_TIMEOUT(blue(grab(QRect(100, 200, 163, 42)).pixel(2, 0)), 10000);
        const QImage strip = grab(QRect(100, 200, 163, 42));
        for (int x : {0, 40, 120, 162})
            QVERIFY2(blue(strip.pixel(x, 0)), qPrintable(QString::number(x)));
        QVERIFY(qBlue(strip.pixel(2, 20)) < qBlue(strip.pixel(2, 0)));
    }

    // The caption lights up under the pointer and goes back once the leave poll sees the
    // pointer elsewhere.
    void goLightsUpUnderThePointer() {
        QVERIFY(!windowId.isEmpty());
        const QRect caption(100 + 44, 200 + 27, 20, 10);
        xdotool({"mousemove", "156", "233"});
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(caption), white) > 0, 5000);
        xdotool({"mousemove", "600", "600"});
        QTRY_VERIFY_WITH_TIMEOUT(
            count(grab(caption), white) == 0 && count(grab(caption), green) > 0, 5000);
    }

    void goRunsTheClock() {
        QVERIFY(!windowId.isEmpty());
        const QRect time(100, 200, 163, 27);
        const QImage before = grab(time);
        click({100 + 56, 200 + 33});
        QTRY_VERIFY_WITH_TIMEOUT(grab(time) != before, 5000);
    }

    void exitEndsTheProgramAndSavesItsPlace() {
        QVERIFY(!windowId.isEmpty());
        xdotool({"windowmove", windowId, "300", "400"});
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry().topLeft(), QPoint(300, 400), 10000);

        exitAt({300, 400});
        QCOMPARE(savedKey("Left"), QString("4500"));
        QCOMPARE(savedKey("Top"), QString("6000"));
    }

    // The place comes back as it was stored when the window was never moved.
    void exitKeepsAnUnmovedPlace() {
        start("[Settings]\r\nLeft=1500\r\nTop=3000\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry().topLeft(), QPoint(100, 200), 10000);
        exitAt({100, 200});
        QCOMPARE(savedKey("Left"), QString("1500"));
        QCOMPARE(savedKey("Top"), QString("3000"));
    }

    // The box is a window of its own; closing it must not end the program, whose only
    // window is a tool window.
    void programOutlivesTheTimesUpBox() {
        start("[Settings]\r\nSetTime=0:00:01\r\nIsPopMessage=True\r\nLeft=0\r\nTop=0\r\n");
        click({56, 33});
        QString box;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(box = xdotool({"search", "--onlyvisible", "--name", "TIME'S UP!"})).isEmpty(), 10000);
        xdotool({"windowactivate", "--sync", box, "key", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(
            xdotool({"search", "--onlyvisible", "--name", "TIME'S UP!"}).isEmpty(), 10000);

        xdotool({"windowmove", windowId, "150", "300"});
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry().topLeft(), QPoint(150, 300), 10000);
        exitAt({150, 300});
        QCOMPARE(savedKey("Left"), QString("2250"));
    }
};

QTEST_MAIN(EndToEndTest)
#include "tst_e2e.moc"
