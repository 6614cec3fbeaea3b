/*
 * Checks by pixel how the owner-drawn button draws its caption, icon and focus rectangle. Each
 * test builds one or two ButtonHost windows from stored definitions, most of them style 5 in black
 * on white, and reads the button's surface image. It looks at ink found against the background, at
 * exact colours located with pixelsOf, or at whole images compared with a button whose caption or
 * position was set by hand. Expected positions come from the surface's own TextWidth and
 * TextHeight, so they follow the font the surface actually draws with.
 */
#include "ButtonHost.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>

namespace {

// Background of every caption test; any pixel not of this colour counts as ink.
constexpr forms::Color Back = forms::White;
constexpr QSize CaptionArea{120, 30};

// One font for every caption test, stored with the definition in captionForm.
QFont captionFont() {
    return QFont("DejaVu Sans", 14);
}

// A frameless button that shows only its caption, in black on white.
forms::PropertyBag captionForm(const QString& caption, int x, int y) {
    return storedForm({{"ButtonStyle", 5},
                       {"Caption", caption},
                       {"CaptionX", x},
                       {"CaptionY", y},
                       {"BackColor", Back},
                       {"Font", captionFont()}});
}

// Every pixel that is not the background.
QRect inkOf(const QImage& image) {
    // Starts as a null rectangle and has each ink pixel united into it, leaving the bounding box
    // of all ink, or an empty rectangle when the image is plain background.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != rgbOf(Back)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Rounds to the nearest integer under the default rounding mode, which sends halves to the even
// neighbour: 3.5 gives 4, 4.5 gives 4 and 2.5 gives 2.
int halfEven(double value) {
    return int(std::nearbyint(value));
}

// A square picture filled with one colour, so every pixel it puts on the button can be counted
// with pixelsOf.
forms::Picture solid(int size, QRgb colour) {
    forms::Picture picture(size, size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

}  // namespace

class CaptionTest : public QObject {
    Q_OBJECT

private slots:
    // The "&" is dropped and the character after it underlined: ink below the baseline
    // lies under that character alone, also when the caption is painted a second time.
    void ampersands_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("accessKey");
        QTest::addColumn<QString>("before");      // drawn text ahead of the underlined character
        QTest::addColumn<QString>("underlined");  // empty: nothing underlined
        QTest::newRow("&Save") << "&Save"
                               << "S"
                               << ""
                               << "S";
        QTest::newRow("S&ave") << "S&ave"
                               << "a"
                               << "S"
                               << "a";
        // A doubled ampersand gives the key "&" yet underlines B, and a trailing one gives no key
        // and no underline, as these rows expect.
        QTest::newRow("A&&B") << "A&&B"
                              << "&"
                              << "A"
                              << "B";
        QTest::newRow("Save&") << "Save&"
                               << ""
                               << ""
                               << "";
    }
    void ampersands() {
        QFETCH(QString, caption);
        QFETCH(QString, accessKey);
        QFETCH(QString, before);
        QFETCH(QString, underlined);
        // Tab stop off keeps any focus rectangle out of the image, so the only ink is the caption
        // and its underline; the caption is drawn from x 5, y 2.
        ButtonHost host(captionForm(caption, 5, 2), CaptionArea, {.tabStop = false});
        host.button().Refresh();
        QCOMPARE(host.button().AccessKeys(), accessKey);
        QVERIFY(!host.button().Font().underline());

        const forms::Surface& s = host.button().surface();
        // The first row below the baseline is the caption's top at y 2 plus the ascent, rounded
        // up, plus one: an ascent of 13.4 gives ceil(15.4) + 1 = 17.
        const int belowBaseline =
            int(std::ceil(2 + QFontMetricsF(s.Font(), &s.image()).ascent())) + 1;
        // Bounding box of all ink from that row down, taken as the underline.
        QRect underline;
        for (int y = belowBaseline; y < host.image().height(); ++y)
            for (int x = 0; x < host.image().width(); ++x)
                if (host.at(x, y) != rgbOf(Back)) underline |= QRect(x, y, 1, 1);
        if (underlined.isEmpty()) {
            QVERIFY2(underline.isEmpty(), "nothing is underlined");
            return;
        }
        // Horizontal span of the underlined character: for "S&ave" it runs from 5 plus the width
        // of "S" to 5 plus the width of "Sa".
        const double from = 5 + s.TextWidth(before), to = 5 + s.TextWidth(before + underlined);
        QVERIFY(!underline.isEmpty());
        // One pixel is allowed past either end, and the width check below allows the underline to
        // fall two pixels short of the span.
        QVERIFY2(underline.left() >= from - 1 && underline.right() <= to + 1,
                 "the underline stays under its character");
        QVERIFY(underline.width() >= to - from - 2);
    }

    // Every "&" is dropped: above the underline, "A&&B" shows exactly what "AB" shows, and
    // "Save&" (nothing underlined) is "Save" to the pixel; "&Save" shows the glyphs of
    // "Save", shifted by at most the rounding of the "&" width.
    void ampersandsAreNotDrawn_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("drawnAs");
        QTest::addColumn<int>("shift");  // allowed horizontal difference in pixels
        QTest::newRow("A&&B") << "A&&B"
                              << "AB" << 0;
        QTest::newRow("Save&") << "Save&"
                               << "Save" << 0;
        QTest::newRow("&Save") << "&Save"
                               << "Save" << 1;
    }
    void ampersandsAreNotDrawn() {
        QFETCH(QString, caption);
        QFETCH(QString, drawnAs);
        QFETCH(int, shift);
        ButtonHost host(captionForm(caption, 5, 2), CaptionArea, {.tabStop = false});
        ButtonHost plain(captionForm(drawnAs, 5, 2), CaptionArea, {.tabStop = false});
        host.button().Refresh();  // a second paint draws the same
        const forms::Surface& s = host.button().surface();
        // Truncated rather than rounded up, so the copied rows stop above the underline and leave
        // it out of the comparison.
        const int baseline = int(2 + QFontMetricsF(s.Font(), &s.image()).ascent());
        const QImage text = host.image().copy(0, 0, CaptionArea.width(), baseline);
        const QImage expected = plain.image().copy(0, 0, CaptionArea.width(), baseline);
        // With no allowed shift, the top part must match the plain caption's image exactly.
        if (shift == 0) {
            QCOMPARE(text, expected);
            return;
        }
        // For "&Save" only the ink's bounding boxes are compared: the same top and bottom rows,
        // and left edge and width within the allowed pixel.
        const QRect ink = inkOf(text), plainInk = inkOf(expected);
        QVERIFY(!ink.isEmpty());
        QCOMPARE(ink.top(), plainInk.top());
        QCOMPARE(ink.bottom(), plainInk.bottom());
        QVERIFY(std::abs(ink.left() - plainInk.left()) <= shift);
        QVERIFY(std::abs(ink.width() - plainInk.width()) <= shift);
    }

    // Dropping the ampersand with setCaption leaves the access key taken from the stored caption
    // in place.
    void accessKeyStaysWhenTheAmpersandGoes() {
        ButtonHost host(captionForm("&Save", 5, 2), CaptionArea);
        host.button().setCaption("Save");
        QCOMPARE(host.button().AccessKeys(), "S");
    }

    // Centring measures the caption as stored, every "&" included.
    void centring_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("Save") << "Save";
        QTest::newRow("&Save") << "&Save";
        QTest::newRow("A&&B") << "A&&B";
    }
    void centring() {
        QFETCH(QString, caption);
        ButtonHost centred(captionForm(caption, -1, -1), CaptionArea);
        const forms::Surface& s = centred.button().surface();
        // The expected position is measured from the stored caption, ampersands included, halved
        // and rounded half to even, with the height losing one pixel more. If TextWidth gives 43,
        // then (120 − 43) / 2 is 38.5, which rounds to 38.
        const int x = halfEven((CaptionArea.width() - s.TextWidth(caption)) / 2);
        const int y = halfEven((CaptionArea.height() - s.TextHeight(caption) - 1) / 2);
        ButtonHost placed(captionForm(caption, x, y), CaptionArea);
        // The centred button must match, pixel for pixel, a button given that position outright.
        QCOMPARE(centred.image(), placed.image());
    }

    // Only exactly -1 centres a caption: -5 draws it from x = -5, cut off at the left.
    void otherNegativeCaptionXIsUsedAsItIs() {
        // Drawn from x −5, the caption's left edge is cut off at column 0, and its right edge
        // falls 10 pixels left of the same caption drawn from x 5.
        ButtonHost host(captionForm("HHH", -5, 2), CaptionArea, {.tabStop = false});
        ButtonHost placed(captionForm("HHH", 5, 2), CaptionArea, {.tabStop = false});
        const QRect ink = inkOf(host.image()), placedInk = inkOf(placed.image());
        QCOMPARE(ink.left(), 0);
        QCOMPARE(ink.right(), placedInk.right() - 10);
    }

    // Negative IconX / IconY centre a 16-pixel icon, whatever the picture's own size.
    void iconPlacement_data() {
        QTest::addColumn<QSize>("button");
        QTest::addColumn<int>("iconX");
        QTest::addColumn<int>("iconY");
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<QPoint>("expected");
        // Centring on 16 pixels: (23 − 16) / 2 = 3.5 and (25 − 16) / 2 = 4.5 both land on 4, the
        // even neighbour, while (40 − 16) / 2 = 12 and (24 − 16) / 2 = 4.
        QTest::newRow("3.5 rounds to 4") << QSize(23, 20) << -1 << -1 << 16 << QPoint(4, 2);
        QTest::newRow("4.5 rounds to 4") << QSize(25, 20) << -1 << -1 << 16 << QPoint(4, 2);
        QTest::newRow("any negative centres") << QSize(40, 24) << -5 << -7 << 16 << QPoint(12, 4);
        // A 32-pixel picture is placed as if it were 16, at (48 − 16) / 2 = 16, yet all 32 × 32 of
        // its pixels are drawn, as the count check below expects.
        QTest::newRow("32 x 32 as if 16") << QSize(48, 48) << -1 << -1 << 32 << QPoint(16, 16);
        QTest::newRow("as given") << QSize(40, 24) << 4 << 3 << 16 << QPoint(4, 3);
    }
    void iconPlacement() {
        QFETCH(QSize, button);
        QFETCH(int, iconX);
        QFETCH(int, iconY);
        QFETCH(int, iconSize);
        QFETCH(QPoint, expected);
        const QRgb green = qRgb(0, 200, 0);
        ButtonHost host(storedForm({{"ButtonStyle", 5},
                                    {"Caption", ""},
                                    {"IconX", iconX},
                                    {"IconY", iconY},
                                    {"EnabledIcon", solid(iconSize, green)}}),
                        button, {.tabStop = false});
        const QList<QPoint> icon = pixelsOf(host.image(), green);
        QVERIFY(!icon.isEmpty());
        // pixelsOf goes row by row, so the first green pixel is the icon's top-left corner.
        QCOMPARE(icon.first(), expected);
        QCOMPARE(icon.size(), iconSize * iconSize);
    }

    void iconByEnabledState_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hasDisabledIcon");
        QTest::addColumn<bool>("showsDisabledIcon");
        QTest::newRow("enabled") << true << true << false;
        QTest::newRow("disabled") << false << true << true;
        QTest::newRow("disabled without its own icon") << false << false << false;
    }
    void iconByEnabledState() {
        QFETCH(bool, enabled);
        QFETCH(bool, hasDisabledIcon);
        QFETCH(bool, showsDisabledIcon);
        const QRgb green = qRgb(0, 200, 0), red = qRgb(200, 0, 0);
        ButtonHost host(storedForm({{"ButtonStyle", 5},
                                    {"Enabled", enabled},
                                    {"EnabledIcon", solid(16, green)},
                                    {"DisabledIcon", hasDisabledIcon ? solid(16, red) : QImage()}}),
                        {40, 24}, {.tabStop = false});
        // (12, 4) is where a centred 16-pixel icon starts on a 40 × 24 button, as iconPlacement
        // shows; an empty DisabledIcon leaves the enabled picture showing.
        QCOMPARE(host.at(12, 4), showsDisabledIcon ? red : green);
    }

    // Dots on every other pixel along a rectangle BorderSize + 2 inside the edges, corners
    // left out; a single dotted row where top and bottom meet.
    void focusRectangle_data() {
        QTest::addColumn<QSize>("button");
        QTest::addColumn<int>("borderSize");
        QTest::addColumn<QList<QPoint>>("dots");
        // BorderSize 1 puts the rectangle 3 inside a 12 × 12 button, on columns and rows 3 to 8;
        // dots fall on every other pixel from 4, with the corners at 3 and 8 left out.
        QTest::newRow("BorderSize 1")
            << QSize(12, 12) << 1
            << QList<QPoint>{{4, 3}, {6, 3}, {3, 4}, {8, 4}, {3, 6}, {8, 6}, {4, 8}, {6, 8}};
        // On 14 × 9 with BorderSize 2 the rectangle is 4 inside, so top and bottom are both row 4:
        // one row of dots at 5 and 7 between the corners at 4 and 9, and no sides.
        QTest::newRow("9 pixels high") << QSize(14, 9) << 2 << QList<QPoint>{{5, 4}, {7, 4}};
        // 7 inside a 20 × 18 button gives columns 7 to 12 and rows 7 to 10; each side has a dot on
        // row 8 only, as row 10 is a corner.
        QTest::newRow("BorderSize 5, 7 inside")
            << QSize(20, 18) << 5
            << QList<QPoint>{{8, 7}, {10, 7}, {7, 8}, {12, 8}, {8, 10}, {10, 10}};
    }
    void focusRectangle() {
        QFETCH(QSize, button);
        QFETCH(int, borderSize);
        QFETCH(QList<QPoint>, dots);
        ButtonHost host(storedForm({{"ButtonStyle", 5},
                                    {"BorderSize", borderSize},
                                    {"Caption", ""},
                                    {"BackColor", Back}}),
                        button);
        focus(host);
        // The dots must be exactly the black pixels, and clearing the focus must then erase every
        // one of them.
        QCOMPARE(pixelsOf(host.image(), rgbOf(forms::Black)), sorted(dots));
        host.button().clearFocus();
        QVERIFY(pixelsOf(host.image(), rgbOf(forms::Black)).isEmpty());
    }

    // The rectangle is drawn again at the end of the hot and the pressed look.
    void focusRectangleSurvivesHoverAndPress() {
        ButtonHost host(storedForm({{"ButtonStyle", 1}, {"Caption", ""}, {"BackColor", Back}}),
                        {40, 24});
        focus(host);
        // Dots must fill every other pixel of row 4 from 5 to 33, with the side dots at (4, 5) and
        // (35, 5).
        const auto dotted = [&] {
            for (int x = 5; x <= 34; x += 2)
                if (host.at(x, 4) != rgbOf(forms::Black)) return false;
            return host.at(4, 5) == rgbOf(forms::Black) && host.at(35, 5) == rgbOf(forms::Black);
        };
        QVERIFY(dotted());
        QTest::mouseMove(&host.button(), {20, 12});
        QCOMPARE(host.at(20, 0), rgbOf(forms::White));  // raised
        QVERIFY(dotted());
        QTest::mousePress(&host.button(), Qt::LeftButton, {}, {20, 12});
        QCOMPARE(host.at(20, 0), rgbOf(forms::Grey));  // sunken
        QVERIFY(dotted());
        QTest::mouseRelease(&host.button(), Qt::LeftButton, {}, {20, 12});
        QVERIFY(dotted());
    }

    // A disabled button takes the focus without drawing or erasing the rectangle; only a
    // repaint while it holds the focus draws one.
    void focusOfDisabledButton() {
        ButtonHost host(
            storedForm(
                {{"ButtonStyle", 5}, {"Caption", ""}, {"BackColor", Back}, {"Enabled", false}}),
            {12, 12});
        // Counts black pixels, which on this captionless button are only focus dots.
        const auto dots = [&] { return pixelsOf(host.image(), rgbOf(forms::Black)).size(); };
        focus(host);
        // Taking the focus draws nothing; the repaint below draws 4 dots, and losing the focus
        // leaves them until the next repaint clears them.
        QCOMPARE(dots(), 0);
        host.button().Refresh();
        QCOMPARE(dots(), 4);
        host.button().clearFocus();
        QCOMPARE(dots(), 4);
        host.button().Refresh();
        QCOMPARE(dots(), 0);
    }

    // Tab stop off (the main window's buttons) or style 4 set after showing: never a rectangle.
    void noFocusRectangle_data() {
        QTest::addColumn<bool>("tabStop");
        QTest::addColumn<bool>("styleFourLater");
        QTest::newRow("tab stop off") << false << false;
        QTest::newRow("style 4 after showing") << true << true;
    }
    void noFocusRectangle() {
        QFETCH(bool, tabStop);
        QFETCH(bool, styleFourLater);
        ButtonHost host(storedForm({{"ButtonStyle", 5}, {"Caption", ""}, {"BackColor", Back}}),
                        {12, 12}, {.tabStop = tabStop});
        if (styleFourLater) {
            // Style 4 is set and at once replaced by 5; the row expects no rectangle afterwards,
            // so one pass through style 4 after showing is enough.
            host.button().setButtonStyle(4);
            host.button().setButtonStyle(5);
        }
        focus(host);
        host.button().Refresh();
        QVERIFY(pixelsOf(host.image(), rgbOf(forms::Black)).isEmpty());
    }

private:
    static void focus(ButtonHost& host) {
        host.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window()));
        // Activation hands the window's focus back without entering it.
        host.button().clearFocus();
        host.button().setFocus();
        QVERIFY(host.button().hasFocus());
    }

    // pixelsOf lists row by row.
    static QList<QPoint> sorted(QList<QPoint> points) {
        std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        return points;
    }
};

// Factory that main hands to runTestClasses along with the other button test classes.
QObject* newCaptionTest() {
    return new CaptionTest;
}

#include "tst_caption.moc"
