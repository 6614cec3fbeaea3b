// At a scale factor of 2 the custom controls draw their captions at the screen's
// resolution, not as an enlarged image of one pixel per logical pixel.
#include "controls/button/gxButton.h"
#include "controls/label/gxLabel.h"
#include "forms/StoredControl.h"
#include "support/ImageDetail.h"

#include <QTest>

class ScaleTest : public QObject {
    Q_OBJECT

    QWidget window;

private slots:
    void initTestCase() {
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), 2.0);
    }

    void buttonCaption() {
        auto* button = forms::loadControl<gxButton>(
            &window, {0, 0, 1065, 330,
                      forms::storedBag({{"buttonstyle", 1},
                                        {"caption", "&Save"},
                                        {"font", forms::storedFont("Tahoma", 8.25, true)}})});
        button->show();
        QTRY_VERIFY(button->isVisible());
        const QImage& image = button->surface().image();
        QCOMPARE(image.size(), 2 * button->size());
        QVERIFY(detailedBlocks(image) > 10);
    }

    void labelCaption() {
        auto* label = forms::loadControl<gxLabel>(
            &window, {0, 600, 2000, 400,
                      forms::storedBag({{"bordereffect", 0},
                                        {"caption", "Vandrelix Timer"},
                                        {"font", forms::storedFont("Tahoma", 15.75)}})});
        label->show();
        QTRY_VERIFY(label->isVisible());
        const QImage& image = label->surface().image();
        QCOMPARE(image.size(), 2 * label->size());
        QVERIFY(detailedBlocks(image) > 10);
    }

    // Zoomed as well, the surface holds the widget's device pixels one for one, and the
    // widget shows them so, neither scaled nor smoothed.
    void zoomOnTopOfTheScreensScale_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void zoomOnTopOfTheScreensScale() {
        QFETCH(double, zoom);
        auto* button = forms::loadControl<gxButton>(
            &window, {0, 0, 1065, 330,
                      forms::storedBag({{"buttonstyle", 0},
                                        {"caption", "&Save"},
                                        {"font", forms::storedFont("Tahoma", 8.25, true)}})});
        button->setZoom(zoom);
        button->show();
        QTRY_VERIFY(button->isVisible());
        QImage image = button->surface().image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(int(71 * 2 * zoom), int(22 * 2 * zoom)));
        QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), 2 * button->size());
        // Compared as pixels alone: the two say different things of their density.
        image.setDevicePixelRatio(1);
        shown.setDevicePixelRatio(1);
        const QRect both = shown.rect() & image.rect();
        QCOMPARE(shown.copy(both), image.copy(both));
        QVERIFY(detailedBlocks(image) > 10);
        delete button;
    }
};

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
