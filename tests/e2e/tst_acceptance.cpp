// The whole program as a user meets it on a real desktop: the first start, a countdown
// heard through a sound server of the test's own, PAUSE and RESET, the console, the full
// screen and EXIT. Screenshots of the compact strip, the full screen and the console go to
// the folder named by VANDRELIX_SCREENSHOTS (by default a temporary one).
#include "Desktop.h"
#include "sound/SoundServer.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <utility>

namespace {

bool magenta(QRgb pixel) {
    return qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 60;
}

// A plain window of another program, which the timer must stay above.
class Cover : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect({}, size()), Qt::magenta);
    }
};

// The pixels that pass the test, cut to the smallest box holding them all.
struct Mask {
    QRect box;
    QImage bits;  // one byte a pixel over box, 1 where lit

    template <typename Test>
    static Mask of(const QImage& image, Test test) {
        Mask mask;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (test(image.pixel(x, y))) mask.box |= QRect(x, y, 1, 1);
        mask.bits = QImage(mask.box.size(), QImage::Format_Grayscale8);
        mask.bits.fill(0);
        for (int y = 0; y < mask.box.height(); ++y)
            for (int x = 0; x < mask.box.width(); ++x)
                if (test(image.pixel(mask.box.x() + x, mask.box.y() + y)))
                    mask.bits.setPixel(x, y, qRgb(1, 1, 1));
        return mask;
    }

    bool lit(int x, int y) const {
        return x >= 0 && y >= 0 && x < bits.width() && y < bits.height() &&
               qGray(bits.pixel(x, y)) > 0;
    }
    // Pixels lit in one mask with nothing lit at or beside them in the same row of the
    // other, the two laid corner on corner: glyphs placed half a pixel apart, as the text
    // layout may place them, cost nothing; another glyph costs its strokes.
    int difference(const Mask& other) const { return strays(other) + other.strays(*this); }

    int strays(const Mask& other) const {
        int n = 0;
        for (int y = 0; y < bits.height(); ++y)
            for (int x = 0; x < bits.width(); ++x) {
                if (!lit(x, y)) continue;
                bool near = false;
                for (int dx = -1; dx <= 1 && !near; ++dx) near = other.lit(x + dx, y);
                n += near ? 0 : 1;
            }
        return n;
    }
};

// The lit pixels of a text as the compact time shows it: bold Arial of 18 points.
const Mask& textMask(const QString& text) {
    static QHash<QString, Mask> made;
    if (const auto known = made.constFind(text); known != made.constEnd()) return *known;
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QImage canvas(400, 60, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(qRound(dpi / 0.0254));
    canvas.setDotsPerMeterY(qRound(dpi / 0.0254));
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    QFont font("Arial");
    font.setPointSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    painter.end();
    return *made.insert(text, Mask::of(canvas, white));
}

// Which of the texts the image shows in pixels that pass the test, or empty when none
// comes close. Two times a digit apart differ in a dozen pixels or more; the text shown
// differs from its own drawing here in none or a few.
template <typename Test>
QString read(const QImage& image, Test test, const QStringList& texts) {
    const Mask shown = Mask::of(image, test);
    if (shown.box.isEmpty()) return {};
    QString best;
    int fewest = INT_MAX;
    for (const QString& text : texts) {
        if (const int n = shown.difference(textMask(text)); n < fewest) {
            fewest = n;
            best = text;
        }
    }
    return fewest <= 6 ? best : QString();
}

// "h:nn:ss" for that many seconds.
QString clockText(int seconds) {
    return QTime(0, 0).addSecs(seconds).toString("H:mm:ss");
}

// Every time from that many seconds down to zero, and the messages shown in their place.
QStringList readable(int fromSeconds, const QStringList& messages = {}) {
    QStringList texts = messages;
    for (int s = fromSeconds; s >= 0; --s) texts << clockText(s);
    return texts;
}

// Waits for the wall clock's second to change that many times.
bool secondsPass(int changes) {
    for (int i = 0; i < changes; ++i) {
        const int second = QTime::currentTime().second();
        if (!QTest::qWaitFor([&] { return QTime::currentTime().second() != second; }, 5000))
            return false;
    }
    return true;
}

}  // namespace

class AcceptanceTest : public QObject {
    Q_OBJECT

    Desktop desktop;
    SoundServer sound;
    QString shots;
    // What the compact time may show in the current test.
    QStringList texts;

    // The compact window's place for the runs after the first, in pixels.
    const QPoint place{100, 200};

    bool startAt(const QPoint& at, const QByteArray& settings) {
        const QByteArray ini = "[Settings]\r\nLeft=" + QByteArray::number(at.x() * 15) +
                               "\r\nTop=" + QByteArray::number(at.y() * 15) + "\r\n" + settings;
        return desktop.start(ini) &&
               QTest::qWaitFor([&] { return desktop.windowGeometry().topLeft() == at; }, 10000);
    }

    QRect timeArea() { return QRect(desktop.windowGeometry().topLeft(), QSize(163, 27)); }

    // Which of the texts the compact time shows, in pixels that pass the test.
    template <typename Test>
    QString shown(Test test) {
        return read(grab(timeArea()), test, texts);
    }

    // Clicks a button of the compact strip: "EXIT", "GO!", "PAUSE" or "RESET".
    void press(const QString& button) {
        static const QHash<QString, QPoint> at = {
            {"EXIT", {20, 33}}, {"GO!", {56, 33}}, {"PAUSE", {95, 33}}, {"RESET", {140, 33}}};
        desktop.click(desktop.windowGeometry().topLeft() + at.value(button));
        // Away again, so that no caption lit under the pointer stands in a screenshot.
        xdotool({"mousemove", "600", "700"});
    }

    // Saves the area once two grabs in a row agree, so that nothing half drawn is kept.
    bool save(const QRect& area, const QString& name) {
        QImage image = grab(area);
        if (!QTest::qWaitFor(
                [&] {
                    const QImage again = grab(area);
                    return std::exchange(image, again) == again;
                },
                10000))
            return false;
        const QString path = QDir(shots).filePath(name);
        qInfo("screenshot %s", qPrintable(path));
        return image.save(path, "PNG");
    }

private slots:
    void initTestCase() {
        QVERIFY(desktop.setUp());
        shots = qEnvironmentVariable("VANDRELIX_SCREENSHOTS", desktop.filePath("screenshots"));
        QVERIFY(QDir().mkpath(shots));
        if (!sound.start(desktop.filePath("sound")))
            qWarning("No sound server could be started: the cues are not listened to.");
    }
    void cleanupTestCase() {
        desktop.tearDown();
        sound.stop();
    }

    // No Timer.ini: the compact strip at the screen's corner, the set time in white, and
    // above another program's window that is raised over it.
    void firstStartShowsTheDefaultsAboveOtherWindows() {
        QVERIFY(desktop.startWithoutSettings());
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(0, 0, 163, 42), 10000);
        texts = readable(900, {"PAUSED", "TIME'S UP!"});
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:15:00"), 10000);
        QCOMPARE(count(grab(timeArea()), red), 0);
        QVERIFY(save(QRect(0, 0, 163, 42), "compact.png"));

        Cover cover;
        cover.setFlag(Qt::FramelessWindowHint);
        const QString coverId = desktop.cover(cover);
        QVERIFY(!coverId.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(coverId), QRect(0, 0, 480, 320), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(magenta(grab(QRect(200, 20, 1, 1)).pixel(0, 0)), 10000);

        // The whole strip stays in sight on the raised window.
        QVERIFY(desktop.keptAbove(desktop.windowId));
        QCOMPARE(count(grab(QRect(0, 0, 163, 42)), magenta), 0);
        QCOMPARE(shown(white), QString("0:15:00"));
        QVERIFY(count(grab(QRect(0, 0, 163, 1)), blue) > 150);
    }

    // From a set time of five seconds with the warning at three: red and the warning cue at
    // 0:00:03, a tick at 0:00:02 and 0:00:01, the alarm, the times-up message and its box.
    void countdownWarnsTicksAndExpires() {
        QVERIFY(startAt(place, "SetTime=0:00:05\r\nWarnTime=0:00:03\r\nIsPopMessage=True\r\n"));
        texts = readable(5, {"TIME'S UP!"});
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:00:05"), 10000);
        const bool listening = sound.running();
        if (listening) QVERIFY(sound.startRecording());

        press("GO!");
        QTRY_COMPARE_WITH_TIMEOUT(shown(red), QString("0:00:03"), 10000);
        QString box;
        QTRY_VERIFY_WITH_TIMEOUT(!(box = desktop.findWindow("TIME'S UP!")).isEmpty(), 10000);
        // The message keeps the warning's red.
        QTRY_COMPARE_WITH_TIMEOUT(shown(red), QString("TIME'S UP!"), 10000);
        QCOMPARE(count(grab(timeArea()), white), 0);

        xdotool({"windowactivate", "--sync", box, "key", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow("TIME'S UP!").isEmpty(), 10000);
        QVERIFY(desktop.program.state() == QProcess::Running);
        QCOMPARE(shown(red), QString("TIME'S UP!"));

        if (!listening) return;
        // The alarm lasts seconds and is named once it has ended.
        QTRY_VERIFY2_WITH_TIMEOUT(sound.heard().contains("alarm"),
                                  qPrintable(sound.heard().join(", ")), 10000);
        sound.stopRecording();
        const QStringList heard = sound.heard();
        qInfo("heard: %s", qPrintable(heard.join(", ")));
        QCOMPARE(heard, QStringList({"rising", "beeps", "tick", "tick", "alarm"}));
    }

    // PAUSE shows the paused message and holds the time until GO; RESET puts the set time
    // back in white and the clock stays there.
    void pauseHoldsAndResetRestores() {
        QVERIFY(startAt(place, "SetTime=0:10:00\r\n"));
        texts = readable(600, {"PAUSED"});
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:10:00"), 10000);
        press("GO!");
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:09:58"), 10000);

        press("PAUSE");
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("PAUSED"), 10000);
        QVERIFY(secondsPass(3));
        QCOMPARE(shown(white), QString("PAUSED"));
        // The time comes back where it stood, 0:09:58 or a second less if a step came
        // between the reading and the click, and may make its next step at once; a clock
        // that ran on while paused would stand three seconds lower.
        press("GO!");
        QString resumed;
        QTRY_VERIFY_WITH_TIMEOUT((resumed = shown(white)).startsWith("0:09:"), 10000);
        QVERIFY2(QStringList({"0:09:58", "0:09:57", "0:09:56"}).contains(resumed),
                 qPrintable(resumed));

        press("RESET");
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:10:00"), 10000);
        QVERIFY(secondsPass(2));
        QCOMPARE(shown(white), QString("0:10:00"));
    }

    // The console from the menu, typed into and saved: Timer.ini holds the new values, the
    // ready clock shows the new set time, and PAUSE the new paused message.
    void consoleEditsAndSaves() {
        QVERIFY(!desktop.windowId.isEmpty());
        QVERIFY(desktop.chooseFromMenu(timeArea().center(), 8));
        QString console;
        QTRY_VERIFY_WITH_TIMEOUT(!(console = desktop.findWindow(" Timer Console")).isEmpty(),
                                 10000);
        // Drawn once the yellow preview of the set time is on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(
            count(grab(desktop.windowGeometry(console)),
                  [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 60; }) > 500,
            10000);
        QVERIFY(save(desktop.frameGeometry(console), "console.png"));

        // Each field is reached by so many Tabs, which select its text, and typed over:
        // hours, minutes, seconds; past the warning's box to its three fields; past the
        // times-up message to the paused one.
        const QList<QPair<int, QString>> fields = {{0, "0"}, {1, "3"},  {1, "20"},     {2, "0"},
                                                   {1, "0"}, {1, "30"}, {2, "HOLD ON"}};
        xdotool({"windowactivate", "--sync", console});
        for (const auto& [tabs, text] : fields) {
            for (int i = 0; i < tabs; ++i) xdotool({"key", "Tab"});
            xdotool({"type", "--delay", "30", text});
        }
        xdotool({"key", "alt+s"});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(" Timer Console").isEmpty(), 10000);

        QCOMPARE(desktop.savedKey("SetTime"), QString("0:03:20"));
        QCOMPARE(desktop.savedKey("WarnTime"), QString("0:00:30"));
        QCOMPARE(desktop.savedKey("PausedMessage"), QString("HOLD ON"));
        QCOMPARE(desktop.savedKey("TimesUpMessage"), QString("TIME'S UP!"));
        QCOMPARE(desktop.savedKey("IsWarning"), QString("True"));
        QCOMPARE(desktop.savedKey("IsPopMessage"), QString("False"));
        QVERIFY(desktop.savedKey("PrefLeft") != "none");

        texts = readable(600, {"HOLD ON", "PAUSED"});
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:03:20"), 10000);
        press("GO!");
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:03:19"), 10000);
        press("PAUSE");
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("HOLD ON"), 10000);
        press("RESET");
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:03:20"), 10000);
    }

    // Full screen from the menu fills the screen above a 30-pixel strip with the time in
    // large type; the same entry brings the strip back where it was.
    void fullScreenAndBack() {
        QVERIFY(!desktop.windowId.isEmpty());
        QCOMPARE(desktop.windowGeometry(), QRect(place, QSize(163, 42)));
        QVERIFY(desktop.chooseFromMenu(timeArea().center(), 2));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(0, 0, 1024, 738), 10000);
        const QRect bigTime(0, 184, 1024, 369);
        QTRY_VERIFY_WITH_TIMEOUT(count(grab(bigTime), white) > 5000, 10000);
        QVERIFY(desktop.keptAbove(desktop.windowId));
        QCOMPARE(desktop.savedKey("IsFullScreen"), QString("True"));
        QVERIFY(save(QRect(0, 0, 1024, 768), "fullscreen.png"));

        QVERIFY(desktop.chooseFromMenu(bigTime.center(), 2));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry(), QRect(place, QSize(163, 42)), 10000);
        QCOMPARE(desktop.savedKey("IsFullScreen"), QString("False"));
        QTRY_COMPARE_WITH_TIMEOUT(shown(white), QString("0:03:20"), 10000);
    }

    // EXIT ends the program and writes where the strip stands.
    void exitWritesThePlace() {
        QVERIFY(!desktop.windowId.isEmpty());
        xdotool({"windowmove", desktop.windowId, "300", "400"});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowGeometry().topLeft(), QPoint(300, 400), 10000);
        QVERIFY(desktop.exitAt({300, 400}));
        QCOMPARE(desktop.savedKey("Left"), QString("4500"));
        QCOMPARE(desktop.savedKey("Top"), QString("6000"));
    }
};

QTEST_MAIN(AcceptanceTest)
#include "tst_acceptance.moc"
