// Mouse, hyperlink and events.
#include "LabelFixture.h"

#include "forms/MessageBox.h"
#include "forms/Screen.h"
#include "forms/Shell.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>

using namespace labeltest;

namespace {

// A title-bar label: border 4 (BorderWidth 2) and a 10-pixel title bar, so Y below 12
// is in the title bar.
std::unique_ptr<gxLabel> titleBarLabel() {
    // Border effect 4 gives a BorderWidth of 2, which the test at the boundary checks. With a
    // title-bar height of 10, the title bar covers Y below 12.
    auto l = shownLabel(100, 50);
    l->setBorderEffect(4);
    l->setTitleBar(true);
    l->setTitleBarHeight(10);
    return l;
}

}  // namespace

// The replaced shell opener and message presenter write into the fields below. init empties the
// fields before each test function, so every test sees only its own clicks.
class TestLabelMouse : public QObject {
    Q_OBJECT

    std::vector<QString> opened;  // what the replaced opener was given
    // The application-wide pointer at the moment the opener ran, one entry per call. It shows that
    // the pointer is the hourglass while an address is opening.
    std::vector<int> pointerWhileOpening;
    std::vector<forms::Message> messages;
    // When set to an EventLog's list, "open(...)" entries are added among the label's events, so a
    // test can check where the opening falls in the event order.
    QStringList* sharedLog = nullptr;  // the opener writes here too when set

private slots:
    // QTest runs init before every test function. The opener always returns true, so any call
    // counts as a successful opening.
    void init() {
        opened.clear();
        pointerWhileOpening.clear();
        messages.clear();
        sharedLog = nullptr;
        // The lambdas capture this, which is why cleanup must remove them before the test object
        // goes away.
        forms::setShellOpener([this](const QUrl& url) {
            opened.push_back(url.toString());
            pointerWhileOpening.push_back(forms::Screen::mousePointer());
            if (sharedLog) *sharedLog << "open(" + url.toString() + ")";
            return true;
        });
        forms::setMessagePresenter([this](const forms::Message& m) { messages.push_back(m); });
        forms::Screen::setMousePointer(forms::Screen::Default);
    }
    // cleanup passes empty callables to both setters and puts the pointer back to Default, so that
    // nothing installed here outlives this test class.
    void cleanup() {
        forms::setShellOpener({});
        forms::setMessagePresenter({});
        forms::Screen::setMousePointer(forms::Screen::Default);
    }

    void aClick() {
        auto l = shownLabel(100, 50);
        EventLog log(l.get());
        QSignalSpy clicks(l.get(), &gxLabel::Click);
        click(l.get(), {20, 30});
        // The arguments read as button 1 (left), shift state 0, then X and Y. Click comes only
        // after MouseUp.
        QCOMPARE(log.events, (QStringList{"MouseDown(1,0,20,30)", "MouseUp(1,0,20,30)", "Click"}));
        QCOMPARE(clicks.size(), 1);
    }

    void aClickInTheTitleBar() {
        auto l = titleBarLabel();
        EventLog log(l.get());
        QSignalSpy clicks(l.get(), &gxLabel::Click);
        click(l.get(), {20, 5});
        // On a press inside the title bar, TitleBarClick comes between MouseDown and MouseUp. The
        // ordinary Click still follows the release.
        QCOMPARE(log.names(), (QStringList{"MouseDown", "TitleBarClick", "MouseUp", "Click"}));
        QCOMPARE(log.events[1], QString("TitleBarClick(1,0,20,5)"));
        QCOMPARE(clicks.size(), 1);
    }

    void aDoubleClickInTheTitleBar() {
        auto l = titleBarLabel();
        EventLog log(l.get());
        QSignalSpy doubles(l.get(), &gxLabel::DblClick);
        QSignalSpy titleDoubles(l.get(), &gxLabel::TitleBarDblClick);
        doubleClick(l.get(), {20, 5});
        // The double-click event raises DblClick, then TitleBarDblClick. The second release raises
        // MouseUp again but no second Click.
        QCOMPARE(log.names(), (QStringList{"MouseDown", "TitleBarClick", "MouseUp", "Click",
                                           "DblClick", "TitleBarDblClick", "MouseUp"}));
        QCOMPARE(doubles.size(), 1);
        QCOMPARE(titleDoubles.size(), 1);
        QCOMPARE(log.names().count("MouseUp"), 2);

        // The pending double click was used up: the next click is a plain one.
        log.events.clear();
        // After TitleBarDblClick has been raised, the pending double click is gone, so the same
        // press raises TitleBarClick again.
        click(l.get(), {20, 5});
        QCOMPARE(log.names(), (QStringList{"MouseDown", "TitleBarClick", "MouseUp", "Click"}));
    }

    // A double click outside the title bar raises DblClick but no TitleBarDblClick. The pending
    // state survives, so the next press in the title bar, even a single one, raises
    // TitleBarDblClick instead of TitleBarClick.
    void aDoubleClickBelowTheTitleBarStaysPending() {
        auto l = titleBarLabel();
        EventLog log(l.get());
        doubleClick(l.get(), {20, 30});
        QCOMPARE(log.names(),
                 (QStringList{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}));
        log.events.clear();
        click(l.get(), {20, 5});
        QCOMPARE(log.names(), (QStringList{"MouseDown", "TitleBarDblClick", "MouseUp", "Click"}));
    }

    // The title bar ends below TitleBarHeight + BorderWidth = 10 + 2 = 12, so Y 11 is inside and Y
    // 12 is outside.
    void theTitleBarEndsAboveItsHeightPlusTheBorder() {
        auto l = titleBarLabel();
        QCOMPARE(l->BorderWidth(), std::int16_t(2));
        EventLog log(l.get());
        const auto titleClicks = [&] { return log.names().count("TitleBarClick"); };
        click(l.get(), {20, 11});
        QCOMPARE(titleClicks(), 1);
        click(l.get(), {20, 12});
        QCOMPARE(titleClicks(), 1);
        // This case shows that the comparison uses the float Y as delivered; 11.5 is not rounded
        // to 12.
        click(l.get(), {20, 11.5f});  // fractional Y: strictly less than 12
        QCOMPARE(titleClicks(), 2);
        // A right-button press in the title bar also raises TitleBarClick, which makes the third.
        click(l.get(), {20, 3}, Qt::RightButton);  // any button
        QCOMPARE(titleClicks(), 3);
    }

    // With TitleBar off, a TitleBarHeight of 40 would cover Y 5, yet neither title-bar event is
    // raised.
    void noTitleBarNoTitleBarEvents() {
        auto l = shownLabel(100, 50);
        l->setTitleBarHeight(40);
        EventLog log(l.get());
        doubleClick(l.get(), {20, 5});
        click(l.get(), {20, 5});
        QVERIFY(!log.names().contains("TitleBarClick"));
        QVERIFY(!log.names().contains("TitleBarDblClick"));
    }

    // This lambda is connected before the EventLog, so with direct connections it runs first.
    // MouseDown is raised earlier and keeps the real values.
    void argumentsArePassedOnByReference() {
        auto l = titleBarLabel();
        // The first handler changes the arguments; the second and MouseUp see the change.
        connect(l.get(), &gxLabel::TitleBarClick, l.get(),
                [](short& b, short& s, float& x, float& y) {
                    b = 4;
                    s = 2;
                    x = 1.5f;
                    y = 99;
                });
        EventLog log(l.get());
        click(l.get(), {20, 5});
        // MouseUp shows the values changed in TitleBarClick, so the label hands the same variables
        // on from one event to the next.
        QCOMPARE(log.events, (QStringList{"MouseDown(1,0,20,5)", "TitleBarClick(4,2,1.5,99)",
                                          "MouseUp(4,2,1.5,99)", "Click"}));
    }

    // The hyperlink is opened while the press is being handled: GoToURL, then the opener, both
    // before MouseUp and Click.
    void aHyperlinkOpensOnALeftClick() {
        auto l = shownLabel(100, 20);
        l->setHyperlink(true);
        l->setHyperlinkURL("https://example.org/timer");
        EventLog log(l.get());
        sharedLog = &log.events;
        click(l.get(), {10, 10});
        QCOMPARE(log.names(), (QStringList{"MouseDown", "GoToURL", "open", "MouseUp", "Click"}));
        QCOMPARE(opened, std::vector<QString>{"https://example.org/timer"});
        // While the opener runs, the pointer is the hourglass; afterwards it is back to Default.
        QCOMPARE(pointerWhileOpening, std::vector<int>{forms::Screen::Hourglass});
        QCOMPARE(forms::Screen::mousePointer(), forms::Screen::Default);
        QVERIFY(messages.empty());
    }

    void goToUrlCanRewriteTheAddress() {
        auto l = shownLabel(100, 20);
        l->setHyperlink(true);
        l->setHyperlinkURL("https://example.org/a");
        QStringList offered;
        // The handle is kept so the rewriting handler can be removed for the second click.
        auto rewrite = connect(l.get(), &gxLabel::GoToURL, l.get(), [&](QString& url, bool&) {
            offered << url;
            url = "https://example.org/b";
        });
        // A later handler sees the rewritten address.
        connect(l.get(), &gxLabel::GoToURL, l.get(), [&](QString& url, bool&) { offered << url; });
        click(l.get(), {10, 10});
        QCOMPARE(opened, std::vector<QString>{"https://example.org/b"});
        QCOMPARE(offered, (QStringList{"https://example.org/a", "https://example.org/b"}));
        // The rewrite applies only to this opening; the HyperlinkURL property keeps the stored
        // address.
        QCOMPARE(l->HyperlinkURL(), QString("https://example.org/a"));

        // The next click offers the stored address again.
        disconnect(rewrite);
        offered.clear();
        click(l.get(), {10, 10});
        QCOMPARE(offered, QStringList{"https://example.org/a"});
        QCOMPARE(opened.back(), QString("https://example.org/a"));
    }

    void goToUrlCanCancel() {
        auto l = shownLabel(100, 20);
        l->setHyperlink(true);
        l->setHyperlinkURL("https://example.org/");
        // Setting cancel stops the opening after the GoToURL handlers have run.
        connect(l.get(), &gxLabel::GoToURL, l.get(), [](QString&, bool& cancel) { cancel = true; });
        EventLog log(l.get());
        forms::Screen::setMousePointer(forms::Screen::Hourglass);
        click(l.get(), {10, 10});
        QVERIFY(opened.empty());
        // Cancel returns at once: the application-wide pointer is not touched.
        QCOMPARE(forms::Screen::mousePointer(), forms::Screen::Hourglass);
        QCOMPARE(log.names(), (QStringList{"MouseDown", "GoToURL", "MouseUp", "Click"}));
    }

    // A right-button press raises neither GoToURL nor Click, only MouseDown and MouseUp. The press
    // still resets the hourglass to Default.
    void aRightClickOpensNothing() {
        auto l = shownLabel(100, 20);
        l->setHyperlink(true);
        l->setHyperlinkURL("https://example.org/");
        EventLog log(l.get());
        forms::Screen::setMousePointer(forms::Screen::Hourglass);
        click(l.get(), {10, 10}, Qt::RightButton);
        QVERIFY(opened.empty());
        QCOMPARE(log.names(), (QStringList{"MouseDown", "MouseUp"}));
        QCOMPARE(forms::Screen::mousePointer(), forms::Screen::Default);
    }

    // Any press resets the application-wide pointer, even on a label with no hyperlink.
    void everyMouseDownResetsThePointer() {
        auto l = shownLabel(100, 20);
        forms::Screen::setMousePointer(forms::Screen::Hourglass);
        click(l.get(), {10, 10});
        QCOMPARE(forms::Screen::mousePointer(), forms::Screen::Default);
    }

    // With no HyperlinkURL set, GoToURL is still raised and the opener is given an empty address.
    // No message is shown.
    void anEmptyAddressIsStillHandedOn() {
        auto l = shownLabel(100, 20);
        l->setHyperlink(true);
        EventLog log(l.get());
        click(l.get(), {10, 10});
        QCOMPARE(log.names().count("GoToURL"), 1);
        QCOMPARE(opened, std::vector<QString>{QString()});
        QVERIFY(messages.empty());
    }

    void aWebAddressWithoutSchemeIsOpenedAsOne() {
        auto l = shownLabel(100, 20);
        l->setHyperlink(true);
        l->setHyperlinkURL("www.example.org/timer");
        click(l.get(), {10, 10});
        QCOMPARE(opened, std::vector<QString>{"http://www.example.org/timer"});
        QVERIFY(messages.empty());
    }

    // For this malformed address the opener is never called. Instead, one message reports the
    // failure.
    void anAddressThatCannotBeOpenedIsReported() {
        auto l = shownLabel(100, 20);
        l->setHyperlink(true);
        l->setHyperlinkURL("http://[not an address");
        EventLog log(l.get());
        click(l.get(), {10, 10});
        QVERIFY(opened.empty());
        QCOMPARE(messages.size(), size_t(1));
        const forms::Message& m = messages[0];
        // The message uses the exclamation icon and an empty title. Its text names the address in
        // quotes and ends with " (Error 5)".
        QCOMPARE(m.icon, forms::Message::Icon::Exclamation);
        QVERIFY(m.title.isEmpty());  // the application's title
        QVERIFY2(m.text.startsWith("Unable to load 'http://[not an address' : "),
                 qPrintable(m.text));
        QVERIFY2(m.text.endsWith(" (Error 5)"), qPrintable(m.text));
        // After the failed opening, the pointer is back to Default, and MouseUp and Click still
        // follow.
        QCOMPARE(forms::Screen::mousePointer(), forms::Screen::Default);
        QCOMPARE(log.names(), (QStringList{"MouseDown", "GoToURL", "MouseUp", "Click"}));
    }

    // A move over a hyperlink label sets the tooltip to the address and puts the 32 by 32 bitmap
    // hand on the label, with its hot spot at (12, 9).
    void aHyperlinkShowsTheHandAndTheAddress() {
        auto l = shownLabel(100, 20);
        l->setHyperlink(true);
        l->setHyperlinkURL("mailto:someone@example.org");
        move(l.get(), {5, 5});
        QCOMPARE(l->ToolTipText(), QString("mailto:someone@example.org"));
        QVERIFY(l->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(l->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(l->cursor().hotSpot(), QPoint(12, 9));
        QCOMPARE(l->cursor().pixmap().size(), QSize(32, 32));

        // LinkCursor is static, so the hand can be checked apart from any label.
        const QCursor hand = gxLabel::LinkCursor();
        QCOMPARE(hand.hotSpot(), QPoint(12, 9));
        const QImage image = hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(12, 9), qRgba(0, 0, 0, 255));  // the fingertip is the hot spot
        // Every pixel of the hand is either fully transparent, opaque black or opaque white.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY(qAlpha(p) == 0 || p == qRgba(0, 0, 0, 255) ||
                        p == qRgba(255, 255, 255, 255));  // two colours
            }
    }

    // Without a hyperlink, a move sets neither a cursor nor a tooltip.
    void aPlainLabelKeepsItsPointer() {
        auto l = shownLabel(100, 20);
        move(l.get(), {5, 5});
        QVERIFY(!l->testAttribute(Qt::WA_SetCursor));
        QVERIFY(l->ToolTipText().isEmpty());
    }

    // Entering and leaving are found by polling the real cursor position, so this test needs a
    // shown, exposed window and moves the system cursor.
    void enterAndExitThroughThePoll() {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        auto l = shownLabel(100, 50, &window);
        l->move(20, 20);
        l->setHyperlink(true);
        l->setHyperlinkURL("https://example.org/");
        // The child covers label X 60 to 79 and Y 10 to 29. The pointer is moved onto it further
        // down.
        auto* child = new QWidget(l.get());
        child->setGeometry(60, 10, 20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        EventLog log(l.get());
        QSignalSpy exits(l.get(), &gxLabel::MouseExit);
        QCursor::setPos(l->mapToGlobal(QPoint(10, 10)));
        QCOMPARE(QApplication::widgetAt(QCursor::pos()), l.get());
        QVERIFY(l->IsMouseOver());
        // The first move raises MouseEnter before its MouseMove; the second move raises only
        // MouseMove.
        move(l.get(), {10, 10});
        move(l.get(), {11, 10});
        QCOMPARE(log.names(), (QStringList{"MouseEnter", "MouseMove", "MouseMove"}));
        QTest::qWait(160);  // three polls with the pointer still over the label
        QCOMPARE(exits.size(), 0);
        QCOMPARE(l->cursor().shape(), Qt::BitmapCursor);

        // A child widget on the label counts as outside.
        QCursor::setPos(l->mapToGlobal(QPoint(65, 15)));
        QVERIFY(!l->IsMouseOver());
        // QTRY keeps checking for up to a second, giving the poll time to notice that the pointer
        // has left.
        QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, 1000);
        QCOMPARE(log.names().back(), QString("MouseExit"));
        QVERIFY(!l->testAttribute(Qt::WA_SetCursor));                 // the default pointer again
        QCOMPARE(l->ToolTipText(), QString("https://example.org/"));  // the tip stays

        // No polling while outside: nothing more is raised.
        QTest::qWait(120);
        QCOMPARE(exits.size(), 1);

        // Back in, then out of the window altogether.
        QCursor::setPos(l->mapToGlobal(QPoint(10, 40)));
        move(l.get(), {10, 40});
        // Coming back in, the move raises MouseEnter again, followed by its MouseMove.
        QCOMPARE(log.names().mid(log.names().size() - 2), (QStringList{"MouseEnter", "MouseMove"}));
        QCursor::setPos(window.mapToGlobal(QPoint(280, 180)));
        // Leaving the window altogether is noticed by the same poll and raises a second MouseExit.
        QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 2, 1000);
    }

    // A move delivered while the system cursor is outside raises MouseEnter and MouseMove. The
    // poll then finds the pointer outside and raises MouseExit, three events in all.
    void aMoveWhileOutsideEntersAndExitsAgain() {
        auto l = shownLabel(100, 50);
        QCursor::setPos(l->mapToGlobal(QPoint(500, 500)));
        EventLog log(l.get());
        move(l.get(), {500, 500});  // as while a button is held and dragged out
        QTRY_COMPARE_WITH_TIMEOUT(log.names().size(), 3, 1000);
        QCOMPARE(log.names(), (QStringList{"MouseEnter", "MouseMove", "MouseExit"}));
    }
};

QObject* newTestLabelMouse() {
    return new TestLabelMouse;
}

#include "tst_mouse.moc"
