// The two layouts on a 1024 x 768 pixel screen (15360 x 11520 twips), always-on-top, and
// the ends that save the compact window's place.
#include "forms/EndSignals.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <memory>

using mGlobal::SettingsFile;
using mGlobal::State;

class LayoutTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<Main> form;

    void verifyCompact(const QRect& window) {
        QCOMPARE(form->geometry(), window);
        QCOMPARE(form->lblBgText->geometry(), QRect(0, 0, 163, 42));
        QCOMPARE(form->lblTimer->geometry(), QRect(0, 0, 163, 42));
        QVERIFY(form->lblTimer->isVisibleTo(form.get()));
        QVERIFY(!form->lblTimerBig->isVisibleTo(form.get()));
        QVERIFY(!form->gxlLogo->isVisibleTo(form.get()));
        QCOMPARE(form->lblTimer->font().pointSize(), 18);
        QCOMPARE(form->lblBgText->CaptionAlignX(), 2);
        QCOMPARE(form->pic1->geometry(), QRect(1, 28, 157, 11));
    }

private slots:
    void init() {
        State = {};
        SettingsFile.setINIfile(fixture::programFile("Timer.ini"));
        form = std::make_unique<Main>(clock);
    }
    void cleanup() {
        form.reset();
        fixture::removeProgramFiles();
    }

    void compactLayout() {
        fixture::writeSettings("[Settings]\nLeft=1500\nTop=3000\n");
        mGlobal::SetLayout(*form, false);
        verifyCompact(QRect(100, 200, 163, 42));
    }

    // The time label lies under the button strip: the strip takes the clicks on the
    // buttons, the label every other point of the title strip.
    void buttonStripStandsAboveTheTime_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("expected");
        QTest::newRow("EXIT") << QPoint(20, 33) << "bExit";
        QTest::newRow("GO!") << QPoint(56, 33) << "bGo";
        QTest::newRow("PAUSE") << QPoint(95, 33) << "bPause";
        QTest::newRow("RESET") << QPoint(140, 33) << "bReset";
        QTest::newRow("the time") << QPoint(80, 12) << "lblTimer";
        QTest::newRow("below the strip") << QPoint(80, 40) << "lblTimer";
    }
    void buttonStripStandsAboveTheTime() {
        QFETCH(QPoint, point);
        QFETCH(QString, expected);
        mGlobal::SetLayout(*form, false);
        const QMap<QWidget*, QString> names = {
            {form->bExit, "bExit"},   {form->bGo, "bGo"},           {form->bPause, "bPause"},
            {form->bReset, "bReset"}, {form->lblTimer, "lblTimer"}, {form->pic1, "pic1"}};
        QCOMPARE(names.value(form->childAt(point), "something else"), expected);
    }

    // The time stands centred at the top, above the strip that starts at row 28.
    void compactTimeSitsAboveTheStrip() {
        mGlobal::SetLayout(*form, false);
        form->lblTimer->setText("0:15:00");
        const QImage image = form->lblTimer->grab().toImage();
        int top = image.height(), bottom = -1, left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > 200) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        QVERIFY2(bottom >= 0, "no time drawn");
        QVERIFY2(top < 8, qPrintable(QString("digits start at row %1").arg(top)));
        QVERIFY2(bottom < 28, qPrintable(QString("digits reach row %1").arg(bottom)));
        QVERIFY2(std::abs(left + right - 162) <= 3,
                 qPrintable(QString("digits span %1 to %2").arg(left).arg(right)));
    }

    void fullScreenLayout_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("bigTime");
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<bool>("fontBold");
        QTest::addColumn<QString>("logo");
        // A thirtieth of the height (369 points) would cut the time at both sides.
        QTest::newRow("no hidden keys")
            << QByteArray() << QRect(0, 0, 1024, 738) << QRect(0, 184, 1024, 369) << "Arial"
            << 182.0 << true << "";
        QTest::newRow("a stored size too large for the screen")
            << QByteArray("[Hidden]\nBigFontSize=369\n") << QRect(0, 0, 1024, 738)
            << QRect(0, 184, 1024, 369) << "Arial" << 369.0 << true << "";
        QTest::newRow("hidden keys")
            << QByteArray(
                   "[Hidden]\nTaskBarHeight=0\nBigFontName=DejaVu Serif\n"
                   "BigFontSize=100.5\nBigFontBold=False\nLogoText=<i>Room 4</i>\n")
            << QRect(0, 0, 1024, 768) << QRect(0, 192, 1024, 384) << "DejaVu Serif" << 100.5
            << false << "<i>Room 4</i>";
        // The strip is kept between none and half the screen, so the window stays on it.
        QTest::newRow("a task-bar height below zero")
            << QByteArray("[Hidden]\nTaskBarHeight=-3000\nBigFontSize=100\n")
            << QRect(0, 0, 1024, 768) << QRect(0, 192, 1024, 384) << "Arial" << 100.0 << true << "";
        QTest::newRow("a task-bar height of half the screen")
            << QByteArray("[Hidden]\nTaskBarHeight=5760\nBigFontSize=100\n")
            << QRect(0, 0, 1024, 384) << QRect(0, 96, 1024, 192) << "Arial" << 100.0 << true << "";
        QTest::newRow("a task-bar height over half the screen")
            << QByteArray("[Hidden]\nTaskBarHeight=9000\nBigFontSize=100\n")
            << QRect(0, 0, 1024, 384) << QRect(0, 96, 1024, 192) << "Arial" << 100.0 << true << "";
        // The window keeps its designed place and size; the rest follows from that size.
        QTest::newRow("task-bar height not a number")
            << QByteArray("[Hidden]\nTaskBarHeight=abc\n") << QRect(1, 1, 239, 133)
            << QRect(0, 33, 239, 66) << "Arial" << 42.0 << true << "";
        QTest::newRow("font values the font does not take")
            << QByteArray("[Hidden]\nBigFontSize=-5\nBigFontBold=heavy\n") << QRect(0, 0, 1024, 738)
            << QRect(0, 184, 1024, 369) << "Arial" << 24.0 << true << "";
    }
    void fullScreenLayout() {
        QFETCH(QByteArray, ini);
        QFETCH(QRect, window);
        QFETCH(QRect, bigTime);
        QFETCH(QString, fontFamily);
        QFETCH(double, fontSize);
        QFETCH(bool, fontBold);
        QFETCH(QString, logo);
        if (!ini.isNull()) fixture::writeSettings(ini);

        mGlobal::SetLayout(*form, true);

        QCOMPARE(form->geometry(), window);
        QCOMPARE(form->lblTimerBig->geometry(), bigTime);
        const QFont& font = form->lblTimerBig->Font();
        QCOMPARE(font.family(), fontFamily);
        QCOMPARE(font.pointSizeF(), fontSize);
        QCOMPARE(font.bold(), fontBold);
        QVERIFY(form->lblTimerBig->isVisibleTo(form.get()));
        QVERIFY(!form->lblTimer->isVisibleTo(form.get()));
        QVERIFY(form->gxlLogo->isVisibleTo(form.get()));
        QCOMPARE(form->gxlLogo->Caption(), logo);
        QCOMPARE(form->gxlLogo->geometry(), QRect(0, window.height() - 57, window.width(), 57));
        QCOMPARE(form->lblBgText->geometry(), QRect(0, 0, window.width(), 80));
        QCOMPARE(form->lblBgText->CaptionAlignX(), 0);
        QCOMPARE(form->lblBgText->Font().pointSizeF(), 32.0);
        QCOMPARE(form->pic1->pos(), QPoint(80, 62));
    }

    // Each layout reads its keys again, so a hand edit shows at the next switch.
    void layoutsReadTheirKeysAfresh() {
        fixture::writeSettings("[Settings]\nLeft=1500\nTop=1500\n[Hidden]\nLogoText=one\n");
        mGlobal::SetLayout(*form, true);
        QCOMPARE(form->gxlLogo->Caption(), QString("one"));
        mGlobal::SetLayout(*form, false);
        verifyCompact(QRect(100, 100, 163, 42));

        fixture::writeSettings("[Settings]\nLeft=3000\nTop=4500\n[Hidden]\nLogoText=two\n");
        mGlobal::SetLayout(*form, true);
        QCOMPARE(form->gxlLogo->Caption(), QString("two"));
        mGlobal::SetLayout(*form, false);
        verifyCompact(QRect(200, 300, 163, 42));
    }

    // Every end asked for runs the one unload: EXIT, the session's end (Qt then sends the
    // application the quit request) and the signals to end.
    void endingSavesTheCompactPlace_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("expectedLeft");
        QTest::addColumn<QString>("expectedTop");
        for (const QString ending : {"EXIT", "session", "SIGTERM", "SIGINT", "SIGHUP"})
            QTest::addRow("compact, %s", qPrintable(ending)) << false << ending << "4500"
                                                             << "6000";
        for (const QString ending : {"EXIT", "session", "SIGTERM"})
            QTest::addRow("full screen keeps the saved place, %s", qPrintable(ending))
                << true << ending << "1500"
                << "3000";
    }
    void endingSavesTheCompactPlace() {
        QFETCH(bool, fullScreen);
        QFETCH(QString, ending);
        QFETCH(QString, expectedLeft);
        QFETCH(QString, expectedTop);
        fixture::writeSettings(fullScreen ? "[Settings]\nLeft=1500\nTop=3000\nIsFullScreen=True\n"
                                          : "[Settings]\nLeft=1500\nTop=3000\n");
        form->Form_Load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        if (!fullScreen) form->Move(4500, 6000, form->Width(), form->Height());

        const QMap<QString, int> signalNumbers = {
            {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
        if (ending == "EXIT") {
            emit form->bExit->Click();
        } else if (ending == "session") {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        } else {
            QVERIFY(forms::endOnSignals(nullptr));
            QCOMPARE(::raise(signalNumbers.value(ending)), 0);
        }

        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(SettingsFile.GetKey("Settings", "Left", "none"), expectedLeft);
        QCOMPARE(SettingsFile.GetKey("Settings", "Top", "none"), expectedTop);
    }

    void onTopKeepsTheWindowInPlace_data() {
        QTest::addColumn<bool>("onTop");
        QTest::newRow("on top") << true;
        QTest::newRow("ordinary") << false;
    }
    void onTopKeepsTheWindowInPlace() {
        QFETCH(bool, onTop);
        fixture::writeSettings("[Settings]\nLeft=1500\nTop=3000\n");
        mGlobal::SetLayout(*form, false);
        mGlobal::SetOnTop(*form, !onTop);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        mGlobal::SetOnTop(*form, onTop);

        QCOMPARE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form->windowFlags().testFlag(Qt::Tool));
        QVERIFY(form->isVisible());
        QCOMPARE(form->geometry(), QRect(100, 200, 163, 42));
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
