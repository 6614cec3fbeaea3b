// The message to the speaker on screen, on two monitors side by side: 1024 x 768 at the left,
// 1280 x 1024 to its right. The banner under the compact strip, the line under the big time,
// their dismissal, their flash and what a screen reader finds of them.
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "main/MessageBanner.h"
#include "main/MessageLine.h"
#include "main/WrappedText.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

// These are the two monitors the test setup must provide, in desktop coordinates: the second
// starts at x 1024, ends at 2304 and reaches down to 1024.
const QRect First(0, 0, 1024, 768);
const QRect Second(1024, 0, 1280, 1024);
// Wide enough that the banner is expected to take a whole monitor's width in bannerPlace.
const QString Wide(120, QLatin1Char('W'));

// Settings text putting the strip at a place given in pixels; the keys are in twips, 15 per pixel,
// so 100, 100 becomes Left=1500 and Top=1500.
QByteArray place(int left, int top) {
    return "[Settings]\nLeft=" + QByteArray::number(left * 15) +
           "\nTop=" + QByteArray::number(top * 15) + "\n";
}

// The text laid out as the line lays it out fits the line.
bool textFits(const countdown::MessageLine* line) {
    // The room is the line's width less the horizontal margin on each side. The wrapped text must
    // fit both that width and the height less both vertical margins.
    const qreal room = line->width() - 2 * countdown::MessageMarginX;
    const QSizeF needed = countdown::wrappedTextSize(line->font(), line->text(), room);
    return needed.width() <= room &&
           needed.height() <= line->height() - 2 * countdown::MessageMarginY;
}

bool isWhite(QRgb pixel) {
    return qGray(pixel) > 200;
}

// Whether the line is drawn inverted: its margin white rather than black.
bool drawnInverted(countdown::MessageLine* line) {
    // Pixel 1, 1 lies in the margin, which is black when the line is plain and white when it is
    // inverted.
    return isWhite(line->grab().toImage().pixel(1, 1));
}

}  // namespace

// Each test function gets a fresh Main with its strip shown at 100, 100; menus counts the popup
// menus the form opens.
class MessageTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<Main> form;
    int menus = 0;

    countdown::MessageBanner* banner() const { return form->messageBanner; }
    countdown::MessageLine* bannerLine() const { return form->messageBanner->line(); }

    // Also checks that the compact window landed exactly there at 163 × 42, so later geometry
    // checks start from a known place.
    void stripAt(int left, int top) {
        fixture::writeSettings(place(left, top));
        mGlobal::SetLayout(*form, false);
        QCOMPARE(form->geometry(), QRect(left, top, 163, 42));
    }
    // The strip is placed first, because full screen is expected on the strip's monitor, as
    // fullScreenFit checks.
    void fullScreenFrom(int left, int top) {
        stripAt(left, top);
        State.IsFullScreen = true;
        mGlobal::SetLayout(*form, true);
    }
    // Fails the test with the reason showMessage gives when it refuses the message.
    void send(const QString& text, bool flash = false) {
        QString error;
        QVERIFY2(form->showMessage(text, flash, &error), qPrintable(error));
    }

private slots:
    // The whole suite needs two screens, and a failure here stops it before any placement check.
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 2); }
    void init() {
        State = {};
        menus = 0;
        SettingsFile.setINIfile(fixture::programFile("Timer.ini"));
        form = std::make_unique<Main>(clock);
        // Replaces the popup menu with a counter, so dismissal can check whether a right-click
        // opened the menu without a real one appearing.
        form->PopupMenu = [this] { ++menus; };
        stripAt(100, 100);
        form->show();
    }
    void cleanup() {
        form.reset();
        fixture::removeProgramFiles();
    }

    // Under the strip, or above it at the bottom of the strip's monitor; as wide as the
    // strip, as the text, or as the monitor, on which it stays whole.
    void bannerPlace_data() {
        // Each row gives the strip's top-left, the text, the monitor the banner must stay on,
        // whether the banner sits below the strip and which width it takes.
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<bool>("below");
        QTest::addColumn<QString>("width");
        const QString shortText = "Wrap up";
        const QString longer = "Questions now, then a break of ten minutes";
        // Worked edges: 726 + 42 = 768 is the first monitor's bottom and 982 + 42 = 1024 the
        // second's, while 861 + 163 = 1024 and 2141 + 163 = 2304 put the strip against a right
        // edge.
        QTest::newRow("top edge of the first")
            << QPoint(100, 0) << shortText << First << true << "strip";
        QTest::newRow("bottom edge of the first")
            << QPoint(100, 726) << shortText << First << false << "strip";
        // The strip lies wholly on the first monitor, so the banner must go above it there, even
        // though the second monitor has room further down.
        QTest::newRow("bottom of the first, though the second reaches lower")
            << QPoint(861, 726) << shortText << First << false << "strip";
        QTest::newRow("as low on the second, with room below it")
            << QPoint(1500, 726) << shortText << Second << true << "strip";
        QTest::newRow("bottom edge of the second")
            << QPoint(1500, 982) << shortText << Second << false << "strip";
        QTest::newRow("a longer text at the first's left edge")
            << QPoint(0, 300) << longer << First << true << "text";
        QTest::newRow("a longer text at the second's right edge")
            << QPoint(2141, 300) << longer << Second << true << "text";
        QTest::newRow("120 wide characters on the first")
            << QPoint(400, 300) << Wide << First << true << "monitor";
        QTest::newRow("120 wide characters at the second's bottom")
            << QPoint(1500, 982) << Wide << Second << false << "monitor";
    }
    void bannerPlace() {
        QFETCH(QPoint, strip);
        QFETCH(QString, text);
        QFETCH(QRect, monitor);
        QFETCH(bool, below);
        QFETCH(QString, width);
        stripAt(strip.x(), strip.y());
        send(text);

        QVERIFY(banner()->isVisible());
        const QRect place = banner()->geometry(), stripPlace = form->geometry();
        // The message prints the banner's place if it spills off its monitor.
        QVERIFY2(monitor.contains(place), qPrintable(QString("banner at %1,%2 %3x%4")
                                                         .arg(place.x())
                                                         .arg(place.y())
                                                         .arg(place.width())
                                                         .arg(place.height())));
        if (below)
            QCOMPARE(place.top(), stripPlace.bottom() + 1);
        else
            QCOMPARE(place.bottom() + 1, stripPlace.top());
        // However the banner is widened or pushed onto the monitor, it still spans the strip's
        // centre.
        QVERIFY(place.left() <= stripPlace.center().x() &&
                stripPlace.center().x() <= place.right());
        if (width == "strip") QCOMPARE(place.width(), stripPlace.width());
        if (width == "text")
            QVERIFY(place.width() > stripPlace.width() && place.width() < monitor.width());
        if (width == "monitor") QCOMPARE(place.width(), monitor.width());
        // The line is inset by one pixel on every side of the banner.
        QVERIFY(bannerLine()->geometry().adjusted(-1, -1, 1, 1) == banner()->rect());
        QVERIFY(textFits(bannerLine()));
        QCOMPARE(bannerLine()->text(), text);
    }

    // Dragged, dropped at a monitor's bottom or on the other monitor, the banner goes along.
    void bannerFollowsTheStrip() {
        send("Wrap up");
        const QList<QPoint> places = {{400, 300}, {400, 726}, {1500, 500}};
        for (const QPoint& to : places) {
            form->move(to);
            QTRY_COMPARE(form->geometry().topLeft(), to);
            // At y 726 the strip sits on the first monitor's bottom, so the banner is expected
            // directly above it; elsewhere it is expected directly below, at y plus the strip's
            // height.
            const int above = to.y() - banner()->height();
            const int expected = to.y() == 726 ? above : to.y() + form->height();
            // The banner may follow only once the move has been processed, so the test waits for
            // it.
            QTRY_COMPARE(banner()->geometry().top(), expected);
            QCOMPARE(banner()->geometry().center().x(), form->geometry().center().x());
        }
    }

    void bannerGoes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("hidden") << "hide";
        QTest::newRow("dismissed") << "dismiss";
        QTest::newRow("full screen") << "full screen";
        QTest::newRow("the strip hidden") << "strip";
    }
    void bannerGoes() {
        QFETCH(QString, how);
        send("Wrap up");
        QVERIFY(banner()->isVisible());
        if (how == "hide") form->hideMessage();
        if (how == "dismiss") form->dismissMessage();
        if (how == "full screen") form->mnuFullScreen->trigger();
        if (how == "strip") form->hide();
        QVERIFY(!banner()->isVisible());
        // Only going full screen brings up the full-screen line; the other ways leave the message
        // hidden everywhere.
        QCOMPARE(form->messageLine->isVisible(), how == "full screen");
    }

    // Back from full screen, the banner is under the strip again.
    void bannerComesBackWithTheStrip() {
        send("Wrap up");
        // The two triggers go into full screen and back out.
        form->mnuFullScreen->trigger();
        form->mnuFullScreen->trigger();
        QVERIFY(banner()->isVisible());
        QVERIFY(!form->messageLine->isVisible());
        QCOMPARE(banner()->geometry().top(), form->geometry().bottom() + 1);
    }

    // A strip made larger from the menu takes the banner along, as wide as the strip.
    void bannerFollowsTheStripsSize() {
        send("Wrap up");
        // Entry 2 is 200 %, which makes the strip 326 × 84.
        form->mnuStripScales[2]->trigger();
        QCOMPARE(form->size(), QSize(326, 84));
        QCOMPARE(banner()->geometry().top(), form->geometry().bottom() + 1);
        QCOMPARE(banner()->width(), form->width());
        QCOMPARE(banner()->geometry().center().x(), form->geometry().center().x());
    }

    void bannerStaysOnTopWithTheStrip() {
        send("Wrap up");
        // The banner is not on top by default; the menu toggles on-top, and the banner must follow
        // each time.
        QVERIFY(!banner()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        form->mnuOnTop->trigger();
        QVERIFY(banner()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        form->mnuOnTop->trigger();
        QVERIFY(!banner()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // A click on the banner or the full-screen line, or Escape on the banner with the focus,
    // dismisses the message; the other buttons leave it, and on the full-screen line open
    // the menu as on the big time.
    void dismissal_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("a click on the banner") << false << "left" << true;
        QTest::newRow("Escape on the banner") << false << "Escape" << true;
        QTest::newRow("a right-click on the banner") << false << "right" << false;
        QTest::newRow("another key on the banner") << false << "Space" << false;
        QTest::newRow("a click on the full-screen line") << true << "left" << true;
        QTest::newRow("a right-click on the full-screen line") << true << "right" << false;
    }
    void dismissal() {
        QFETCH(bool, fullScreen);
        QFETCH(QString, input);
        QFETCH(bool, dismissed);
        // Full screen is entered before the message, so the message goes to the full-screen line.
        if (fullScreen) fullScreenFrom(100, 100);
        send("Wrap up");
        countdown::MessageLine* line = fullScreen ? form->messageLine : bannerLine();
        QVERIFY(line->isVisible());

        if (input == "left" || input == "right") {
            QTest::mouseClick(line, input == "left" ? Qt::LeftButton : Qt::RightButton);
        } else {
            // Keys need the banner window active and the focus on its line, so the test waits for
            // the focus to move there.
            QApplication::setActiveWindow(banner());
            QTRY_COMPARE(QApplication::focusWidget(), line);
            QTest::keyClick(QApplication::focusWidget(),
                            input == "Escape" ? Qt::Key_Escape : Qt::Key_Space);
        }

        // Dismissal leaves a value in messageDismissed, while the message text itself is kept.
        QCOMPARE(form->messageDismissed().has_value(), dismissed);
        QCOMPARE(form->message(), QString("Wrap up"));
        QCOMPARE(line->isVisible(), !dismissed);
        // Only a right-click on the full-screen line opens the menu; on the banner, a right-click
        // opens none.
        QCOMPARE(menus, fullScreen && input == "right" ? 1 : 0);
    }

    // The time gives up room to the message and stays whole; the message, broken into lines,
    // fits under it and above the logo.
    void fullScreenFit_data() {
        // Rows mix the monitors, a short text, wide characters, one long right-to-left word
        // without a space, and text with emoji, each of which must wrap to fit.
        QTest::addColumn<QPoint>("strip");
        QTest::addColumn<QString>("text");
        QTest::newRow("short, on the first") << QPoint(100, 100) << "Wrap up, please";
        QTest::newRow("120 wide characters on the first") << QPoint(100, 100) << Wide;
        QTest::newRow("120 wide characters on the second") << QPoint(1500, 100) << Wide;
        QTest::newRow("120 characters without a space, right to left")
            << QPoint(100, 100) << QString(120, QChar(0x05E9));
        QTest::newRow("words and emoji on the second")
            << QPoint(1500, 100) << QString("Wrap up \U0001F44B please ").repeated(5) + "Wrap up";
    }
    void fullScreenFit() {
        QFETCH(QPoint, strip);
        QFETCH(QString, text);
        fullScreenFrom(strip.x(), strip.y());
        // This is the big time's size before the message, which the message must make smaller.
        const double timeAlone = form->lblTimerBig->Font().pointSizeF();
        send(text);

        const QRect window = form->geometry();
        QVERIFY((strip.x() < 1024 ? First : Second).contains(window));
        const QRect time = form->lblTimerBig->geometry();
        const QRect line = form->messageLine->geometry();
        QVERIFY(form->messageLine->isVisible());
        QVERIFY(form->lblTimerBig->Font().pointSizeF() < timeAlone);
        QVERIFY(line.top() > time.bottom());
        QVERIFY(line.bottom() < form->gxlLogo->geometry().top());
        QCOMPARE(line.width(), window.width());
        QVERIFY(textFits(form->messageLine));

        // The widest time, with no white at the label's edges.
        form->lblTimerBig->setCaption("23:59:59");
        const QImage image = form->lblTimerBig->grab().toImage();
        // White pixels on the one-pixel border and inside are counted apart: the time must be
        // drawn, and nothing white may touch the border, where it would be cut.
        int inside = 0, atEdges = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool edge =
                    x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
                (edge ? atEdges : inside) += isWhite(image.pixel(x, y)) ? 1 : 0;
            }
        QVERIFY(inside > 0);
        QCOMPARE(atEdges, 0);
    }

    // Once the message has gone, full screen is again what it was before it came.
    void fullScreenAfterTheMessage_data() {
        QTest::addColumn<bool>("dismiss");
        QTest::newRow("hidden") << false;
        QTest::newRow("dismissed") << true;
    }
    void fullScreenAfterTheMessage() {
        QFETCH(bool, dismiss);
        fullScreenFrom(100, 100);
        // The grab taken before the message is the reference: the long text must change the
        // picture, and hiding or dismissing must restore it pixel for pixel.
        const QImage before = form->grab().toImage();
        send(Wide);
        QVERIFY(form->grab().toImage() != before);
        dismiss ? form->dismissMessage() : form->hideMessage();
        QVERIFY(!form->messageLine->isVisible());
        QCOMPARE(form->grab().toImage(), before);
    }

    // Inverted for the first half of each second of the first five.
    void flashRhythm_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<bool>("inverted");
        // At 499 ms the line is still in the first half of second 0, and at 500 it is plain. 4499
        // is the last inverted moment of second 4, and from 5000 on the line stays plain, even at
        // 60 s.
        const QList<std::pair<qint64, bool>> rows = {
            {0, true},     {499, true},   {500, false},  {999, false},  {1000, true},
            {1499, true},  {1500, false}, {4000, true},  {4499, true},  {4500, false},
            {4999, false}, {5000, false}, {5250, false}, {60000, false}};
        for (const auto& [ms, inverted] : rows) QTest::addRow("%lld ms", ms) << ms << inverted;
    }
    void flashRhythm() {
        QFETCH(qint64, ms);
        QFETCH(bool, inverted);
        QCOMPARE(countdown::flashInverted(ms), inverted);
    }

    // The banner turns over and back, and stays plain once the flash is over.
    void flashes() {
        send("Wrap up", true);
        countdown::MessageLine* line = bannerLine();
        QVERIFY(line->isFlashing());
        // Each step waits up to QTRY's default time, and the state flag must agree with what is
        // drawn; the third step shows that the inversion comes back.
        QTRY_VERIFY(line->isInverted() && drawnInverted(line));
        QTRY_VERIFY(!line->isInverted() && !drawnInverted(line));
        QTRY_VERIFY(line->isInverted());
        // The flash runs into its fifth second, so the wait here is longer than the default, at 10
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!line->isFlashing(), 10000);
        QVERIFY(!line->isInverted());
        QVERIFY(!drawnInverted(line));
    }

    void flashStops_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("not asked for") << "plain";
        QTest::newRow("hidden") << "hide";
        QTest::newRow("dismissed") << "dismiss";
    }
    void flashStops() {
        QFETCH(QString, how);
        // The plain row sends without a flash, and the others ask for one and then hide or dismiss
        // the message.
        send("Wrap up", how != "plain");
        if (how == "hide") form->hideMessage();
        if (how == "dismiss") form->dismissMessage();
        QVERIFY(!bannerLine()->isFlashing());
        QVERIFY(!bannerLine()->isInverted());
    }

    // Text named for what it is, the message its description; the banner a window named so.
    void screenReaders_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("banner") << false;
        QTest::newRow("full screen") << true;
    }
    void screenReaders() {
        QFETCH(bool, fullScreen);
        if (fullScreen) fullScreenFrom(100, 100);
        // Two messages are sent, so the description must show the latest one, not the first.
        send("Wrap up");
        send("Five minutes left");

        countdown::MessageLine* line = fullScreen ? form->messageLine : bannerLine();
        // The line's interface is looked up through Qt's accessibility layer, as a screen reader
        // would find it.
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(line);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->text(QAccessible::Name), QString("Message to the speaker"));
        QCOMPARE(text->text(QAccessible::Description), QString("Five minutes left"));
        QCOMPARE(text->state().invisible, false);
        // The banner window is queried in both rows, even when the full-screen line shows the
        // message.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(banner());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Message to the speaker"));
    }
};

QTEST_MAIN(MessageTest)
#include "tst_message.moc"
