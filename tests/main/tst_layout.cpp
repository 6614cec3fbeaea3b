// The two layouts on a 1024 x 768 pixel screen (15360 x 11520 twips), always-on-top, and
// the ends that save the compact window's place.
#include "forms/EndSignals.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "settings/ValueForms.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <memory>

using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

// Colour tests for the four button captions in a grab. The strong channels must be above 200 and
// the weak ones below 60, so blended edge pixels do not count.
bool redPixel(QRgb p) {
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}
bool greenPixel(QRgb p) {
    return qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60;
}
bool yellowPixel(QRgb p) {
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 60;
}
bool cyanPixel(QRgb p) {
    return qGreen(p) > 200 && qBlue(p) > 200 && qRed(p) < 60;
}

// Around the pixels of the image that pass the test.
QRect areaOf(const QImage& image, bool (*test)(QRgb)) {
    // This starts null, and uniting a null rectangle with a 1 × 1 one gives that one. The result
    // is the bounding box of the matching pixels, or null if none match.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

// Each test function gets a fresh Main on the same driven clock and a settings file in the program
// folder. Places are in twips, 15 per pixel, so Left=1500 and Top=3000 put the compact window at
// 100, 200.
class LayoutTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<Main> form;

    // Checks the compact layout at 100 %: a 163 × 42 window, background and time labels filling
    // it, only the small time shown, an 18-point time font and the button strip over rows 28 to
    // 38.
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
        // The shared global state is reset so that a scale, full-screen flag or device state left
        // by one test does not carry into the next.
        State = {};
        SettingsFile.setINIfile(fixture::programFile("Timer.ini"));
        form = std::make_unique<Main>(clock);
    }
    void cleanup() {
        form.reset();
        fixture::removeProgramFiles();
    }

    void compactLayout() {
        // 1500 and 3000 twips are 100 and 200 pixels.
        fixture::writeSettings("[Settings]\nLeft=1500\nTop=3000\n");
        mGlobal::SetLayout(*form, false);
        verifyCompact(QRect(100, 200, 163, 42));
    }

    // The time label lies under the button strip: the strip takes the clicks on the
    // buttons, the label every other point of the title strip.
    void buttonStripStandsAboveTheTime_data() {
        // Points are in window coordinates at 100 %. The strip covers rows 28 to 38, so y 33 hits
        // a button, y 12 lies above the strip and y 40 lies just below it.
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
        // pic1, the strip itself, is named too, so a point landing on the strip between buttons
        // shows as pic1 rather than as the time.
        const QMap<QWidget*, QString> names = {
            {form->bExit, "bExit"},   {form->bGo, "bGo"},           {form->bPause, "bPause"},
            {form->bReset, "bReset"}, {form->lblTimer, "lblTimer"}, {form->pic1, "pic1"}};
        // childAt gives the deepest widget at the point, and any widget not in the map compares as
        // "something else".
        QCOMPARE(names.value(form->childAt(point), "something else"), expected);
    }

    // The strip and all it holds at each size, full screen at its own size between, and
    // each button takes the clicks where its caption is drawn.
    void stripAtEachScale_data() {
        // Sizes scale from 163 × 42, and the strip scales from 157 × 11 at 1, 28, with fractions
        // dropped: 163 × 1.5 = 244.5 gives 244, and 11 × 1.5 = 16.5 gives 16.
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("buttons");
        QTest::newRow("100 %") << 1.0 << QSize(163, 42) << QRect(1, 28, 157, 11);
        QTest::newRow("150 %") << 1.5 << QSize(244, 63) << QRect(2, 42, 235, 16);
        QTest::newRow("200 %") << 2.0 << QSize(326, 84) << QRect(2, 56, 314, 22);
        QTest::newRow("300 %") << 3.0 << QSize(489, 126) << QRect(3, 84, 471, 33);
    }
    void stripAtEachScale() {
        QFETCH(double, scale);
        QFETCH(QSize, size);
        QFETCH(QRect, buttons);
        fixture::writeSettings("[Settings]\nLeft=1500\nTop=3000\n");
        State.StripScale = scale;
        // Checks the compact window at the row's scale. It runs both before and after a trip
        // through full screen, which must leave the scale as it was.
        const auto verifyStrip = [&] {
            QCOMPARE(form->geometry(), QRect(QPoint(100, 200), size));
            QCOMPARE(form->lblBgText->geometry(), QRect(QPoint(0, 0), size));
            QCOMPARE(form->lblTimer->geometry(), QRect(QPoint(0, 0), size));
            QCOMPARE(form->lblTimer->font().pointSizeF(), 18 * scale);
            QCOMPARE(form->pic1->geometry(), buttons);
        };
        mGlobal::SetLayout(*form, false);
        verifyStrip();
        // In full screen the strip keeps its 100 % size at 80, 62, whatever the compact scale is.
        mGlobal::SetLayout(*form, true);
        QCOMPARE(form->lblBgText->geometry(), QRect(0, 0, 1024, 80));
        QCOMPARE(form->pic1->geometry(), QRect(80, 62, 157, 11));
        QCOMPARE(form->bGo->geometry(), QRect(44, -4, 23, 18));
        mGlobal::SetLayout(*form, false);
        verifyStrip();

        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The grab is in the form's coordinates, the same as pic1's geometry, so caption boxes
        // compare directly with the buttons rectangle.
        const QImage shown = form->grab().toImage();
        const QList<std::pair<gxButton*, bool (*)(QRgb)>> captions = {{form->bExit, redPixel},
                                                                      {form->bGo, greenPixel},
                                                                      {form->bPause, yellowPixel},
                                                                      {form->bReset, cyanPixel}};
        // For each caption, its coloured box must be at least 4 pixels per unit of scale tall and
        // lie inside the strip, and a click at its centre must reach that button.
        for (const auto& [button, test] : captions) {
            const QRect caption = areaOf(shown, test);
            QVERIFY2(caption.height() >= 4 * scale, qPrintable(button->Caption()));
            QVERIFY(buttons.contains(caption));
            const QPoint middle = caption.center();
            QCOMPARE(form->childAt(middle), button);
            // Cuts the button's connections to the form so the click only reaches the spy; without
            // this, the EXIT click would run the form's ending, as endingSavesTheCompactPlace
            // shows.
            button->disconnect(form.get());
            QSignalSpy clicked(button, &gxButton::Click);
            // The point is mapped from form to button coordinates, since mouseClick takes a point
            // on the widget it is sent to.
            QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(form.get(), middle));
            QCOMPARE(clicked.size(), 1);
        }
    }

    // A size from the menu keeps the strip's top-left corner where it stands, and a strip
    // that the new size takes off the screen comes back onto it by the least way.
    void stripSizeFromTheMenu_data() {
        // At 800, 700, a 244 × 63 strip would reach x 1044, so it moves left to 1024 − 244 = 780
        // and keeps y, since 763 is within 768. At 300 %, the 489 × 126 strip goes to 1024 − 489 =
        // 535 and 768 − 126 = 642.
        QTest::addColumn<double>("from");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("window");
        QTest::newRow("150 % in the open")
            << 1.0 << QPoint(300, 200) << 1.5 << QRect(300, 200, 244, 63);
        QTest::newRow("300 % in the open")
            << 1.0 << QPoint(300, 200) << 3.0 << QRect(300, 200, 489, 126);
        QTest::newRow("150 % near the right edge")
            << 1.0 << QPoint(800, 700) << 1.5 << QRect(780, 700, 244, 63);
        QTest::newRow("300 % near the bottom-right corner")
            << 1.0 << QPoint(800, 700) << 3.0 << QRect(535, 642, 489, 126);
        QTest::newRow("back to 100 %")
            << 3.0 << QPoint(535, 642) << 1.0 << QRect(535, 642, 163, 42);
    }
    void stripSizeFromTheMenu() {
        QFETCH(double, from);
        QFETCH(QPoint, corner);
        QFETCH(double, scale);
        QFETCH(QRect, window);
        fixture::writeSettings("[Settings]\nLeft=1500\nTop=3000\n");
        State.StripScale = from;
        mGlobal::SetLayout(*form, false);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Dragged there: the saved place is not where it stands.
        form->move(corner);
        QTRY_COMPARE(form->geometry().topLeft(), corner);

        // This is the index of the row's scale in the menu's list; the scale must be in
        // StripScales, or the index runs past the end.
        const qsizetype entry =
            std::find(std::begin(settings::StripScales), std::end(settings::StripScales), scale) -
            std::begin(settings::StripScales);
        // The test then checks the window, the key saved in the settings' own number format and
        // the entry's check mark.
        form->mnuStripScales[entry]->trigger();

        QCOMPARE(form->geometry(), window);
        QCOMPARE(form->lblBgText->geometry(), QRect(QPoint(0, 0), window.size()));
        QCOMPARE(State.StripScale, scale);
        QCOMPARE(SettingsFile.GetKey(settings::keys::StripScale), settings::formatDouble(scale));
        QVERIFY(form->mnuStripScales[entry]->isChecked());
    }

    // A size chosen in full screen applies as the strip comes back, and a strip it takes off
    // the screen comes back onto it.
    void stripSizeChosenInFullScreen() {
        fixture::writeSettings("[Settings]\nLeft=12000\nTop=10500\n");  // 800, 700
        mGlobal::SetLayout(*form, false);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The size is chosen while full screen covers the whole width, so it can only show on the
        // way back.
        form->mnuFullScreen->trigger();
        QVERIFY(State.IsFullScreen);
        form->mnuStripScales[3]->trigger();  // 300 %
        QCOMPARE(form->width(), 1024);
        form->mnuFullScreen->trigger();
        // The result is the same as choosing 300 % in the compact strip at 800, 700: the strip is
        // pushed back to 535, 642.
        QCOMPARE(form->geometry(), QRect(535, 642, 489, 126));
    }

    // The time stands centred at the top, above the strip that starts at row 28.
    void compactTimeSitsAboveTheStrip() {
        mGlobal::SetLayout(*form, false);
        form->lblTimer->setText("0:15:00");
        const QImage image = form->lblTimer->grab().toImage();
        // The bounds start inverted, so any light pixel narrows them, and bottom stays −1 if
        // nothing is drawn.
        int top = image.height(), bottom = -1, left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > 200) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        QVERIFY2(bottom >= 0, "no time drawn");
        // The digits must start within the first 8 rows and end before row 28, where the button
        // strip begins.
        QVERIFY2(top < 8, qPrintable(QString("digits start at row %1").arg(top)));
        QVERIFY2(bottom < 28, qPrintable(QString("digits reach row %1").arg(bottom)));
        // Being centred in the 163-pixel label means left + right is close to 0 + 162; a tolerance
        // of 3 lets the centre be off by 1.5 pixels.
        QVERIFY2(std::abs(left + right - 162) <= 3,
                 qPrintable(QString("digits span %1 to %2").arg(left).arg(right)));
    }

    void fullScreenLayout_data() {
        // Rows write hidden keys and give the expected window, big-time rectangle, font and logo
        // caption; TaskBarHeight is in twips, like the place keys.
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
        // The stored 369 is expected back unchanged in the font, while the window and big-time
        // rectangle stay as in the row with no keys: 738 high, or 30 pixels short of 768, with the
        // time 184 down and 369 high.
        QTest::newRow("a stored size too large for the screen")
            << QByteArray("[Hidden]\nBigFontSize=369\n") << QRect(0, 0, 1024, 738)
            << QRect(0, 184, 1024, 369) << "Arial" << 369.0 << true << "";
        // TaskBarHeight=0 gives the full 768 rows, so the big time is 192 down and 384 high; the
        // font name, size, boldness and logo text all come from the keys.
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
        // 5760 twips is 384 pixels, exactly half of 768, so the window is 384 high; the next row's
        // 9000 twips, or 600 pixels, is held to the same half.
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
        // A negative size and a boldness that is neither True nor False are expected to give 24
        // points, bold.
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
        // The first row's array is null, so no settings file is written at all.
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
        // In every row the logo is a 57-pixel band at the bottom and the background label an
        // 80-pixel band at the top, both the window's full width.
        QCOMPARE(form->gxlLogo->geometry(), QRect(0, window.height() - 57, window.width(), 57));
        QCOMPARE(form->lblBgText->geometry(), QRect(0, 0, window.width(), 80));
        QCOMPARE(form->lblBgText->CaptionAlignX(), 0);
        QCOMPARE(form->lblBgText->Font().pointSizeF(), 32.0);
        QCOMPARE(form->pic1->pos(), QPoint(80, 62));
    }

    // Each layout reads its keys again, so a hand edit shows at the next switch.
    void layoutsReadTheirKeysAfresh() {
        // 1500 twips each way put the compact window at 100, 100. The second write of 3000 and
        // 4500 must move it to 200, 300, which shows the file is read again rather than the first
        // place kept.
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
        // Every ending runs from the compact layout. EXIT, session and SIGTERM also run from full
        // screen, where no move is made and the saved 1500, 3000 must stay.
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
        // The full-screen rows also store IsFullScreen=True for Form_Load to read.
        fixture::writeSettings(fullScreen ? "[Settings]\nLeft=1500\nTop=3000\nIsFullScreen=True\n"
                                          : "[Settings]\nLeft=1500\nTop=3000\n");
        form->Form_Load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Move takes twips, so 4500, 6000 is 300, 400 pixels, and the ending must write those
        // twips back as Left and Top.
        if (!fullScreen) form->Move(4500, 6000, form->Width(), form->Height());

        const QMap<QString, int> signalNumbers = {
            {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
        if (ending == "EXIT") {
            emit form->bExit->Click();
        } else if (ending == "session") {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        } else {
            // endOnSignals must report success before the signal is raised in this process, and
            // raise returns 0 when the signal was sent.
            QVERIFY(forms::endOnSignals(nullptr));
            QCOMPARE(::raise(signalNumbers.value(ending)), 0);
        }

        // The ending may finish through the event loop, so the test waits for the window to hide
        // before reading the saved keys.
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
        // The window starts in the opposite state, so the call below really changes the flag.
        mGlobal::SetOnTop(*form, !onTop);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        // In Qt, changing a shown widget's window flags hides it. The checks below therefore
        // require the window to be visible again, in the same place, with the frameless and tool
        // flags kept.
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
