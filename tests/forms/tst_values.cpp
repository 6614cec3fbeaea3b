// Units, colours and rounding.
#include "forms/Color.h"
#include "forms/Rounding.h"
#include "forms/Units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <cmath>
#include <limits>

class TestValues : public QObject {
    Q_OBJECT

private slots:
    // toInt16 and toInt32 round exact halves to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to
    // -2, 0.5 to 0; values off the half round to the nearest, 2.5001 to 3 and 128.8005 to 129.
    void roundingHalvesToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("2.5001") << 2.5001 << 3;
        QTest::newRow("128.8005") << 128.8005 << 129;
        // These land on the int16 limits; -32768.5 goes to -32768 because that is its even
        // neighbour.
        QTest::newRow("32767.4") << 32767.4 << 32767;
        QTest::newRow("-32768.5") << -32768.5 << -32768;
    }
    void roundingHalvesToEven() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(forms::toInt16(value), std::optional<std::int16_t>(expected));
        QCOMPARE(forms::toInt32(value), std::optional<std::int32_t>(expected));
    }

    // Range is checked after rounding, so 32767.5, which halves to the even 32768, is refused
    // though 32767 passes; NaN and infinity give empty optionals as well.
    void roundingReportsOverflow() {
        QVERIFY(!forms::toInt16(32767.5));  // rounds to 32768
        QVERIFY(!forms::toInt16(-32769));
        QVERIFY(!forms::toInt16(40000));
        QVERIFY(forms::toInt16(32767));
        QVERIFY(forms::toInt16(-32768));
        QVERIFY(!forms::toInt32(2147483647.5));
        QVERIFY(!forms::toInt32(-2147483649.0));
        QCOMPARE(*forms::toInt32(2147483647.0), 2147483647);
        QVERIFY(!forms::toInt32(std::nan("")));
        QVERIFY(!forms::toInt16(std::numeric_limits<double>::infinity()));
        // roundInt16 returns its second argument, or 0 when it is left out, where the value does
        // not fit; in range it rounds like toInt16, 10.5 to 10.
        QCOMPARE(forms::roundInt16(1e9, 7), std::int16_t(7));
        QCOMPARE(forms::roundInt16(1e9), std::int16_t(0));
        QCOMPARE(forms::roundInt16(10.5), std::int16_t(10));
    }

    // One pixel is 15 twips: 2160 / 15 = 144, 1035 / 15 = 69, and 22.5 / 15 = 1.5 rounds to 2; the
    // four-argument form converts each of x, y, width and height, 15 to 1, 4635 to 309 and 1215 to
    // 81.
    void twipsAndPixels() {
        QCOMPARE(forms::TwipsPerPixel, 15);
        QCOMPARE(forms::twipsToPixels(2160), 144);
        QCOMPARE(forms::twipsToPixels(1035), 69);
        QCOMPARE(forms::twipsToPixels(22.5), 2);  // 1.5 pixels: halves to even
        QCOMPARE(forms::pixelsToTwips(10), 150.0);
        QCOMPARE(forms::twipsToPixels(0, 15, 4635, 1215), QRect(0, 1, 309, 81));
    }

    // A Color packs red in the low byte, green next and blue above: rgb(255,255,192) = 255 + 255 ×
    // 256 + 192 × 65536 = 12648447, and 32896 = 128 + 128 × 256 is (128,128,0).
    void coloursHaveRedInTheLowByte() {
        QCOMPARE(forms::rgb(255, 0, 0), forms::Color(255));
        QCOMPARE(forms::rgb(0, 255, 0), forms::Color(65280));
        QCOMPARE(forms::rgb(0, 0, 255), forms::Color(16711680));
        QCOMPARE(forms::rgb(255, 255, 192), forms::Color(12648447));
        QCOMPARE(forms::toQColor(255), QColor(255, 0, 0));
        QCOMPARE(forms::toQColor(16711680), QColor(0, 0, 255));
        QCOMPARE(forms::toQColor(32896), QColor(128, 128, 0));
        QCOMPARE(forms::toQColor(forms::Grey), QColor(128, 128, 128));
        QCOMPARE(forms::toQColor(forms::LightGrey), QColor(224, 224, 224));
        QCOMPARE(forms::toQColor(forms::White), QColor(255, 255, 255));
        QCOMPARE(forms::toQColor(forms::Black), QColor(0, 0, 0));
    }

    // System colours are looked up in the palette's active group on each toQColor call, as the
    // palette swap below shows, while 16777215, all three bytes 255, is an ordinary colour.
    void systemColoursComeFromThePalette() {
        QVERIFY(forms::isSystemColor(forms::ButtonFace));
        QVERIFY(!forms::isSystemColor(16777215));
        QCOMPARE(forms::toQColor(forms::ButtonFace),
                 QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
        QCOMPARE(forms::toQColor(0x80000005u),
                 QGuiApplication::palette().color(QPalette::Active, QPalette::Base));

        // A changed palette changes the colour the same value names.
        const QPalette saved = QGuiApplication::palette();
        QPalette changed = saved;
        changed.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
        QGuiApplication::setPalette(changed);
        QCOMPARE(forms::toQColor(forms::ButtonFace), QColor(1, 2, 3));
        // Putting the saved palette back keeps later tests from seeing the changed Button colour.
        QGuiApplication::setPalette(saved);
    }
};

QObject* newTestValues() {
    return new TestValues;
}

#include "tst_values.moc"
