// The button drawn larger than its own size: the look it has at its own size with each of its
// pixels a block of device pixels, edges in single steps, the caption drawn at the finer
// resolution, and the mouse told in the button's own pixels.
#include "ButtonHost.h"

#include "forms/StoredControl.h"
#include "support/ImageDetail.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

constexpr forms::Color Back = forms::rgb(10, 20, 30);
constexpr forms::Color Face = forms::rgb(200, 40, 40);
constexpr forms::Color Shadow = forms::rgb(0, 120, 120);

// The button's own pixel a device pixel belongs to: own pixel x covers the device pixels
// from floor(x * zoom) up to, not including, floor((x + 1) * zoom).
int ownPixel(int device, double zoom) {
    return int(std::ceil((device + 1) / zoom)) - 1;
}

// The smallest rectangle around the pixels not of the background colour.
QRect drawnArea(const QImage& image, QRgb back) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != back) area |= QRect(x, y, 1, 1);
    return area;
}

// What the screen shows of the button: its surface as the widget blits it.
QImage shown(gxButton& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void sendMove(QWidget& widget, QPointF at, Qt::MouseButtons held) {
    QMouseEvent e(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, held, {});
    QApplication::sendEvent(&widget, &e);
}

const Container NoFocus{true, false};

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void everyLookIsItsOwnPictureInBlocks_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<double>("zoom");
        for (const double zoom : {1.5, 2.0, 3.0}) {
            for (const int style : {0, 2, 3, 4})
                QTest::addRow("style %d at %g", style, zoom) << style << false << zoom;
            QTest::addRow("style 0 pressed at %g", zoom) << 0 << true << zoom;
        }
    }
    void everyLookIsItsOwnPictureInBlocks() {
        QFETCH(int, style);
        QFETCH(bool, pressed);
        QFETCH(double, zoom);
        const auto form = storedForm({{"buttonstyle", style},
                                      {"caption", ""},
                                      {"backcolor", Back},
                                      {"facecolor", Face},
                                      {"shadowcolor", Shadow}});
        ButtonHost own(form, {31, 21}, NoFocus);
        ButtonHost zoomed(form, {31, 21}, NoFocus);
        zoomed.button().setZoom(zoom);
        if (pressed)
            for (ButtonHost* host : {&own, &zoomed})
                QTest::mousePress(&host->button(), Qt::LeftButton, {},
                                  host->button().rect().center());

        const QImage small = shown(own.button()), large = shown(zoomed.button());
        QCOMPARE(large.size(), QSize(int(31 * zoom), int(21 * zoom)));
        QVERIFY(small.pixel(0, 0) != small.pixel(15, 10));
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x) {
                const QPoint from(ownPixel(x, zoom), ownPixel(y, zoom));
                if (large.pixel(x, y) != small.pixel(from))
                    QFAIL(qPrintable(QString("device pixel %1,%2 is #%3, own pixel %4,%5 #%6")
                                         .arg(x)
                                         .arg(y)
                                         .arg(large.pixel(x, y), 0, 16)
                                         .arg(from.x())
                                         .arg(from.y())
                                         .arg(small.pixel(from), 0, 16)));
            }
        for (ButtonHost* host : {&own, &zoomed})
            QTest::mouseRelease(&host->button(), Qt::LeftButton);
    }

    // The caption stands where it stood, as much larger as the button, in type drawn at the
    // finer resolution rather than its own pixels blown up.
    void theCaptionIsDrawnAtTheSize_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void theCaptionIsDrawnAtTheSize() {
        QFETCH(double, zoom);
        const auto form = storedForm({{"buttonstyle", 1},
                                      {"caption", "&Save"},
                                      {"backcolor", Back},
                                      {"font", forms::storedFont("Tahoma", 8.25, true)}});
        ButtonHost own(form, {71, 22}, NoFocus);
        ButtonHost zoomed(form, {71, 22}, NoFocus);
        zoomed.button().setZoom(zoom);

        const QImage large = shown(zoomed.button());
        const QRect small = drawnArea(shown(own.button()), rgbOf(Back));
        const QRect expected(small.topLeft() * zoom, small.size() * zoom);
        const QRect drawn = drawnArea(large, rgbOf(Back));
        QVERIFY2(std::abs(drawn.left() - expected.left()) <= zoom &&
                     std::abs(drawn.top() - expected.top()) <= zoom &&
                     std::abs(drawn.right() - expected.right()) <= zoom &&
                     std::abs(drawn.bottom() - expected.bottom()) <= zoom,
                 qPrintable(QString("caption at %1,%2 %3x%4, expected about %5,%6 %7x%8")
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
        QVERIFY(detailedBlocks(large) > 10);
    }

    // The pointer is over the button on every device pixel of the zoomed widget, and not
    // beyond it, where moves come while a mouse button is held.
    void thePointerIsOverTheZoomedButton_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void thePointerIsOverTheZoomedButton() {
        QFETCH(double, zoom);
        ButtonHost host(storedForm({{"buttonstyle", 1}, {"backcolor", Back}}), {40, 24}, NoFocus);
        gxButton& button = host.button();
        button.setZoom(zoom);
        QSignalSpy entered(&button, &gxButton::MouseEnter);
        QList<float> movedX;
        connect(&button, &gxButton::MouseMove,
                [&](short&, short&, float& X, float&) { movedX << X; });
        QSignalSpy clicked(&button, &gxButton::Click);

        sendMove(button, QPointF(button.width() + 4, 3), Qt::LeftButton);
        QCOMPARE(entered.size(), 0);
        QCOMPARE(movedX, QList<float>{float((button.width() + 4) / zoom)});

        const QPoint last(button.width() - 1, button.height() - 1);
        sendMove(button, last, Qt::NoButton);
        QCOMPARE(entered.size(), 1);
        QTest::mouseClick(&button, Qt::LeftButton, {}, last);
        QCOMPARE(clicked.size(), 1);
    }
};

QObject* newZoomTest() {
    return new ZoomTest;
}

#include "tst_zoom.moc"
