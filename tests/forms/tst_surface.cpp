// The drawing surface, pixel by pixel: the raster conventions both controls rely on.
#include "forms/Surface.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

namespace {

// Back differs from both drawing colours, so picture() and countOf() can tell drawn pixels from
// untouched ones.
constexpr forms::Color Back = forms::rgb(10, 20, 30);
constexpr forms::Color Red = forms::rgb(255, 0, 0);
constexpr forms::Color Green = forms::rgb(0, 255, 0);

// Colours are compared through toQColor, the same conversion the surface paints with.
QRgb rgbOf(forms::Color c) {
    return forms::toQColor(c).rgb();
}

// Cls is what paints the background, so the back colour is set before it; the result starts at
// position 0,0 with every pixel Back.
forms::Surface blank(int w, int h) {
    forms::Surface s;
    s.setBackColor(Back);
    s.resize(w, h);
    s.Cls();
    return s;
}

// The surface as text, one character a pixel: '.' background, 'r' red, 'g' green, '?' else.
QStringList picture(const forms::Surface& s) {
    QStringList rows;
    for (int y = 0; y < s.height(); ++y) {
        QString row;
        for (int x = 0; x < s.width(); ++x) {
            const QRgb p = s.image().pixel(x, y);
            // A '?' in an expected row would show a pixel of any other colour, such as a blended
            // edge.
            row += p == rgbOf(Back) ? '.' : p == rgbOf(Red) ? 'r' : p == rgbOf(Green) ? 'g' : '?';
        }
        rows << row;
    }
    return rows;
}

int countOf(const forms::Surface& s, forms::Color c) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) n += s.image().pixel(x, y) == rgbOf(c);
    return n;
}

}  // namespace

class TestSurface : public QObject {
    Q_OBJECT

private slots:
    // Line(1,1,5,1) sets x 1 through 4: the start pixel is drawn and the end one is not, yet the
    // current position moves to the end point, where a following line starts and draws it once.
    void lineCoversItsFirstPointNotItsLast() {
        auto s = blank(7, 3);
        s.Line(1, 1, 5, 1, Red);
        QCOMPARE(picture(s), (QStringList{".......", ".rrrr..", "......."}));
        QCOMPARE(s.CurrentX(), 5.0);
        QCOMPARE(s.CurrentY(), 1.0);
    }

    // Reversed lines also leave out their end point, so they cover a different set of pixels than
    // the same line drawn forwards.
    void lineRunsEitherWay() {
        auto s = blank(7, 7);
        s.Line(5, 1, 1, 1, Red);    // right to left: 5 down to 2
        s.Line(3, 6, 3, 3, Green);  // bottom to top: 6 down to 4
        QCOMPARE(picture(s), (QStringList{".......", "..rrrr.", ".......", ".......", "...g...",
                                          "...g...", "...g..."}));
    }

    // The diagonal from (0,0) to (4,4) sets four pixels and leaves (4,4); the steep line from
    // (0,0) to (2,7) steps one row at a time, one pixel in each of rows 0 to 6 and none on row 7,
    // where its end lies.
    void diagonalAndSteepLines() {
        auto s = blank(5, 8);
        s.Line(0, 0, 4, 4, Red);
        QCOMPARE(picture(s).mid(0, 5), (QStringList{"r....", ".r...", "..r..", "...r.", "....."}));
        auto t = blank(3, 8);
        t.Line(0, 0, 2, 7, Green);
        QCOMPARE(countOf(t, Green), 7);  // one pixel per row 0..6, none on row 7
        for (int y = 0; y < 7; ++y) {
            int inRow = 0;
            for (int x = 0; x < 3; ++x) inRow += t.image().pixel(x, y) == rgbOf(Green);
            QCOMPARE(inRow, 1);
        }
        QCOMPARE(t.image().pixel(2, 7), rgbOf(Back));
    }

    // With the start equal to the end there is no pixel before the end point to draw.
    void aLineOfNoLengthDrawsNothing() {
        auto s = blank(4, 4);
        s.Line(2, 2, 2, 2, Red);
        QCOMPARE(countOf(s, Red), 0);
    }

    // Without a colour the line uses ForeColor; Line(0,0,4,0) on a 4-wide surface fills x 0 to 3,
    // its end at x 4 lying outside anyway.
    void aLineWithoutColourUsesTheDrawingColour() {
        auto s = blank(4, 2);
        s.setForeColor(Green);
        s.Line(0, 0, 4, 0);
        QCOMPARE(picture(s), (QStringList{"gggg", "...."}));
    }

    // Endpoints far outside are accepted and only the part inside is drawn, still without the end
    // point: the green line from y -1 to 1 leaves just (2,0).
    void linesAreClippedToTheSurface() {
        auto s = blank(4, 4);
        s.Line(-3, 1, 10, 1, Red);
        s.Line(2, -1, 2, 1, Green);  // covers -1 (outside) and 0
        QCOMPARE(picture(s), (QStringList{"..g.", "rrrr", "....", "...."}));
    }

    // Unlike Line, Box outlines the rectangle including both corner pixels: (1,1) to (4,3) spans
    // columns 1 to 4 and rows 1 to 3, and the position ends at the second corner given.
    void boxCoversBothCornersAndLeavesTheInside() {
        auto s = blank(6, 5);
        s.Box(1, 1, 4, 3, Red);
        QCOMPARE(picture(s), (QStringList{"......", ".rrrr.", ".r..r.", ".rrrr.", "......"}));
        QCOMPARE(s.CurrentX(), 4.0);
        QCOMPARE(s.CurrentY(), 3.0);

        auto t = blank(6, 5);
        t.Box(4, 3, 1, 1, Red);  // corners in either order
        QCOMPARE(picture(t), picture(s));

        auto u = blank(3, 3);
        u.Box(1, 1, 1, 1, Green);  // both corners the same pixel
        QCOMPARE(picture(u), (QStringList{"...", ".g.", "..."}));
    }

    // Box(-1,1,2,5) on a 4x4 surface: its left edge at column -1 and bottom edge at row 5 lie
    // outside, so only the top edge, columns 0 to 2 of row 1, and the right edge in column 2
    // remain.
    void boxesAreClippedToTheSurface() {
        auto s = blank(4, 4);
        s.Box(-1, 1, 2, 5, Red);
        QCOMPARE(picture(s), (QStringList{"....", "rrr.", "..r.", "..r."}));
    }

    // FilledBox is inclusive as well: (1,1) to (3,2) fills 3 by 2 pixels in either corner order,
    // equal corners give one pixel, and (-5,-5) to (0,0) clips down to the single pixel (0,0).
    void filledBoxCoversBothCorners() {
        auto s = blank(5, 4);
        s.FilledBox(1, 1, 3, 2, Green);
        QCOMPARE(picture(s), (QStringList{".....", ".ggg.", ".ggg.", "....."}));
        auto t = blank(5, 4);
        t.FilledBox(3, 2, 1, 1, Green);
        QCOMPARE(picture(t), picture(s));
        auto u = blank(3, 3);
        u.FilledBox(2, 2, 2, 2, Red);
        u.FilledBox(-5, -5, 0, 0, Green);
        QCOMPARE(picture(u), (QStringList{"g..", "...", "..r"}));
    }

    // PSet moves the current position even when the point lies outside and nothing is drawn.
    void pointSetsOnePixel() {
        auto s = blank(3, 2);
        s.PSet(2, 1, Red);
        s.PSet(7, 7, Red);  // outside: nothing
        QCOMPARE(picture(s), (QStringList{"...", "..r"}));
        QCOMPARE(s.CurrentX(), 7.0);
    }

    // Cls wipes the red box, paints the back colour with the back picture over the top-left corner
    // at its own size, 2x2 green here, and zeroes the position; with the picture taken away it
    // fills all 4 x 3 = 12 pixels with the back colour.
    void clearResetsThePositionAndKeepsTheBackgroundPicture() {
        auto s = blank(4, 3);
        QImage back(2, 2, QImage::Format_RGB32);
        back.fill(forms::toQColor(Green));
        s.setBackPicture(back);
        s.FilledBox(0, 0, 3, 2, Red);
        s.setCurrentX(3.5);
        s.setCurrentY(2.25);
        s.Cls();
        QCOMPARE(picture(s), (QStringList{"gg..", "gg..", "...."}));
        QCOMPARE(s.CurrentX(), 0.0);
        QCOMPARE(s.CurrentY(), 0.0);

        s.setBackPicture(forms::Picture());
        s.setBackColor(Red);
        s.Cls();
        QCOMPARE(countOf(s, Red), 12);
    }

    // A system colour is resolved through the application palette's active Button role when Cls
    // paints.
    void clearToASystemColourUsesThePalette() {
        forms::Surface s;
        s.resize(2, 2);
        s.setBackColor(forms::ButtonFace);
        s.Cls();
        QCOMPARE(s.image().pixel(1, 1),
                 QGuiApplication::palette().color(QPalette::Active, QPalette::Button).rgb());
    }

    // Growing from 2x2 to 3x3 keeps the drawn pixels at their coordinates and paints the new
    // column and row in the back colour.
    void resizeKeepsTheDrawing() {
        auto s = blank(2, 2);
        s.PSet(1, 1, Red);
        s.resize(3, 3);
        QCOMPARE(picture(s), (QStringList{"...", ".r.", "..."}));
    }

    // Filling green first makes untouched pixels distinguishable from ink and from any background
    // fill Print might add.
    void printDrawsGlyphsOnlyFromTheTopLeft() {
        auto s = blank(80, 40);
        s.FilledBox(0, 0, 79, 39, Green);
        s.setFont(QFont("DejaVu Sans", 18, QFont::Bold));
        s.setForeColor(Red);
        s.setCurrentX(6);
        s.setCurrentY(5);
        const double tw = s.TextWidth("H"), th = s.TextHeight("H");
        s.Print("H");

        // Ink only inside the text's box whose top-left is the print position...
        int ink = 0, full = 0;
        QRect inked;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) {
                const QRgb p = s.image().pixel(x, y);
                if (p == rgbOf(Green)) continue;
                ++ink;
                // full counts only pixels exactly Red; blended edge pixels count as ink but not
                // here.
                full += p == rgbOf(Red);
                inked |= QRect(x, y, 1, 1);
            }
        QVERIFY(ink > 0);
        QVERIFY(full > 0);  // the stems are solid
        QVERIFY(inked.left() >= 6);
        QVERIFY(inked.top() >= 5);
        // The ink must start at or after (6,5) and end before 6 + width, 5 + height, so the print
        // position is the top-left of the text's box rather than a baseline.
        QVERIFY(inked.right() < 6 + tw);
        QVERIFY(inked.bottom() < 5 + th);
        // ...and no background fill: the row at the top of the box, above the capital,
        // and the hole between the stems keep what was under them.
        for (int x = 6; x < 6 + int(tw); ++x) QCOMPARE(s.image().pixel(x, 5), rgbOf(Green));
        QCOMPARE(s.image().pixel(inked.center().x(), inked.top() + 1), rgbOf(Green));

        // Print leaves the position at the start of the next line.
        QCOMPARE(s.CurrentX(), 0.0);
        // Print returns CurrentX to 0, not to the 6 it started from, and moves CurrentY down one
        // TextHeight.
        QCOMPARE(s.CurrentY(), 5 + th);
    }

    // At twice the density the image holds two device pixels a logical pixel each way:
    // rules stay one logical pixel, text is drawn at the device's resolution.
    void twiceTheDensity() {
        // The third argument of resize is the pixel ratio: width() stays 7 logical pixels while
        // image() is 14 by 8.
        forms::Surface s;
        s.setBackColor(Back);
        s.resize(7, 4, 2);
        s.Cls();
        QCOMPARE(s.width(), 7);
        QCOMPARE(s.image().size(), QSize(14, 8));
        s.Line(1, 1, 5, 1, Red);
        s.PSet(6, 3, Green);
        s.Box(0, 2, 2, 3, Green);
        QStringList rows;
        for (int y = 0; y < 8; ++y) {
            QString row;
            for (int x = 0; x < 14; ++x) {
                const QRgb p = s.image().pixel(x, y);
                row += p == rgbOf(Back)    ? '.'
                       : p == rgbOf(Red)   ? 'r'
                       : p == rgbOf(Green) ? 'g'
                                           : '?';
            }
            rows << row;
        }
        // Each logical pixel becomes a 2x2 block: the line from x 1 to 5 fills device columns 2 to
        // 9 on rows 2 and 3, PSet(6,3) fills columns 12 and 13 on rows 6 and 7, and Box(0,2,2,3),
        // three wide and two high, has no inside and fills columns 0 to 5 on rows 4 to 7.
        QCOMPARE(rows, (QStringList{"..............", "..............", "..rrrrrrrr....",
                                    "..rrrrrrrr....", "gggggg........", "gggggg........",
                                    "gggggg......gg", "gggggg......gg"}));

        // The same text at both densities: measured alike, drawn with twice the detail.
        const auto printed = [](qreal ratio) {
            forms::Surface t;
            t.setBackColor(Back);
            t.resize(40, 20, ratio);
            t.Cls();
            t.setFont(QFont("DejaVu Sans", 11));
            t.setForeColor(Red);
            t.Print("Sg");
            return t;
        };
        const forms::Surface once = printed(1), twice = printed(2);
        // TextWidth answers in logical pixels, so it is the same at both ratios.
        QCOMPARE(twice.TextWidth("Sg"), once.TextWidth("Sg"));
        const auto inkBounds = [](const QImage& image) {
            QRect inked;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != rgbOf(Back)) inked |= QRect(x, y, 1, 1);
            return inked;
        };
        const QRect small = inkBounds(once.image()), large = inkBounds(twice.image());
        // At ratio 2 the ink spans about twice as many device pixels each way, with 2 pixels
        // allowed for differences in rasterising.
        QVERIFY(std::abs(large.width() - 2 * small.width()) <= 2);
        QVERIFY(std::abs(large.height() - 2 * small.height()) <= 2);
        // An enlarged image would be made of uniform 2 x 2 blocks.
        int detailed = 0;
        // Counts the even-aligned 2x2 blocks whose four pixels are not all equal; more than ten
        // such blocks show the glyphs were rendered at the device resolution.
        for (int y = 0; y + 1 < twice.image().height(); y += 2)
            for (int x = 0; x + 1 < twice.image().width(); x += 2) {
                const QImage& i = twice.image();
                const QRgb p = i.pixel(x, y);
                detailed +=
                    p != i.pixel(x + 1, y) || p != i.pixel(x, y + 1) || p != i.pixel(x + 1, y + 1);
            }
        QVERIFY(detailed > 10);
    }

    void textIsMeasuredWhole() {
        auto s = blank(10, 10);
        s.setFont(QFont("DejaVu Sans", 10));
        QVERIFY(s.TextWidth("abc") > 0);
        // An empty text measures one line high, exactly the height of "x".
        QVERIFY(s.TextHeight("") > 0);  // an empty text is one line high
        QCOMPARE(s.TextHeight(""), s.TextHeight("x"));
        // A CR LF pair splits the text into lines: the width is that of "cdef", the longer line,
        // and the height is two line heights.
        QCOMPARE(s.TextWidth("ab\r\ncdef"), s.TextWidth("cdef"));
        QCOMPARE(s.TextHeight("ab\r\ncdef"), 2 * s.TextHeight("x"));
        // Points are sized for 96 dots per inch: 12 points are 16 pixels.
        QFont big("DejaVu Sans");
        big.setPointSizeF(12);
        s.setFont(big);
        // At 96 dots per inch 12 points are 12 × 96 / 72 = 16 pixels, so the point-sized and
        // pixel-sized fonts measure alike.
        const double heightAt12Points = s.TextHeight("x");
        QFont sixteen("DejaVu Sans");
        sixteen.setPixelSize(16);
        s.setFont(sixteen);
        QCOMPARE(heightAt12Points, s.TextHeight("x"));
    }

    // Font() returns a reference to the surface's own font, so resizing it changes later
    // measurements without another setFont; 24 points against 8 more than doubles the height.
    void theFontIsShared() {
        auto s = blank(10, 10);
        s.setFont(QFont("DejaVu Sans", 8));
        const double small = s.TextHeight("x");
        s.Font().setPointSize(24);  // through the reference
        QVERIFY(s.TextHeight("x") > 2 * small);
    }

    // With only a position PaintPicture draws at the picture's own size, clipped, so at (4,3) on a
    // 5x4 surface one pixel fits; with a width and height it scales, 2x2 red to 4x3 covering
    // columns 0 to 3 and rows 0 to 2.
    void picturesAtTheirOwnSizeOrScaledAndClipped() {
        QImage red(2, 2, QImage::Format_RGB32);
        red.fill(forms::toQColor(Red));
        auto s = blank(5, 4);
        s.PaintPicture(red, 1, 1);
        s.PaintPicture(red, 4, 3);  // only its top-left pixel fits
        QCOMPARE(picture(s), (QStringList{".....", ".rr..", ".rr..", "....r"}));

        auto t = blank(5, 4);
        s.PaintPicture(forms::Picture(), 0, 0);  // none: nothing
        t.PaintPicture(red, 0, 0, 4, 3);
        QCOMPARE(picture(t), (QStringList{"rrrr.", "rrrr.", "rrrr.", "....."}));
    }
};

QObject* newTestSurface() {
    return new TestSurface;
}

#include "tst_surface.moc"
