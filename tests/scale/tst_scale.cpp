// At a scale factor of 2 the custom controls draw their captions at the screen's
// resolution, not as an enlarged image of one pixel per logical pixel.
#include "controls/button/gxButton.h"
#include "controls/label/gxLabel.h"
#include "forms/StoredControl.h"

#include <QTest>

namespace {

// How many 2 x 2 blocks of device pixels are not of one colour: an enlarged image has none.
int detailedBlocks(const QImage& image) {
    int n = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            n += p != image.pixel(x + 1, y) || p != image.pixel(x, y + 1) ||
                 p != image.pixel(x + 1, y + 1);
        }
    return n;
}

}  // namespace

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
};

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
