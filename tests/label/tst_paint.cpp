// Painting, pixel by pixel on the label's surface.
#include "LabelFixture.h"

#include "controls/label/gxLabelBlend.h"
#include "forms/Rounding.h"

#include <QTest>
#include <array>
#include <functional>
#include <optional>

using namespace labeltest;

namespace {

// Three colours distinct from each other and from the fixed greys, so drawn() maps each one to a
// single letter.
constexpr forms::Color Back = forms::rgb(10, 20, 30);
constexpr forms::Color Title = forms::rgb(0, 0, 200);
constexpr forms::Color Pic = forms::rgb(200, 0, 0);

// The surface as text: W white, K black, G grey, L light grey, T title, P picture,
// '.' background, '?' anything else.
QStringList drawn(const gxLabel& l) {
    // Every entry is tested and the last match wins. Because all seven colours differ, at most one
    // entry matches any pixel.
    const std::vector<std::pair<forms::Color, char>> names{
        {forms::White, 'W'}, {forms::Black, 'K'}, {forms::Grey, 'G'}, {forms::LightGrey, 'L'},
        {Title, 'T'},        {Pic, 'P'},          {Back, '.'}};
    QStringList rows;
    for (int y = 0; y < l.surface().height(); ++y) {
        QString row;
        for (int x = 0; x < l.surface().width(); ++x) {
            char c = '?';
            for (const auto& [colour, name] : names)
                if (pixel(l, x, y) == rgbOf(colour)) c = name;
            row += c;
        }
        rows << row;
    }
    return rows;
}

// Gives the label the Back and Title colours that drawn() and ink() recognise.
std::unique_ptr<gxLabel> plainLabel(int w, int h) {
    auto l = shownLabel(w, h);
    l->setBackColor(Back);
    l->setTitleBarColor(Title);
    return l;
}

// The filled QImage is returned as a forms::Picture.
forms::Picture solid(int w, int h, forms::Color c = Pic) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(forms::toQColor(c));
    return image;
}

// The bounding box of everything that is neither the background colour nor, when given,
// a border colour.
QRect ink(const gxLabel& l, forms::Color background = Back,
          std::optional<forms::Color> border = std::nullopt) {
    // Each matching pixel is united into box, so a label showing only background gives an empty
    // QRect.
    QRect box;
    for (int y = 0; y < l.surface().height(); ++y)
        for (int x = 0; x < l.surface().width(); ++x)
            if (pixel(l, x, y) != rgbOf(background) &&
                (!border || pixel(l, x, y) != rgbOf(*border)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The caption printed at the given positions over the background, and over what `under`
// draws first.
QImage expectedCaption(const gxLabel& l,
                       const std::vector<std::tuple<forms::Color, double, double>>& prints,
                       const std::function<void(forms::Surface&)>& under = {}) {
    // The expected image is built independently: a fresh surface with the label's back colour,
    // size and font is cleared. The optional under-drawing comes next, then each print of the
    // caption in its colour at its position, in list order.
    forms::Surface s;
    s.setBackColor(l.BackColor());
    s.resize(l.width(), l.height());
    s.setFont(l.surface().Font());
    s.Cls();
    if (under) under(s);
    for (const auto& [colour, x, y] : prints) {
        s.setForeColor(colour);
        s.setCurrentX(x);
        s.setCurrentY(y);
        s.Print(l.Caption());
    }
    return s.image();
}

}  // namespace

class TestLabelPaint : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a border style, the BorderWidth it must report and the 6 by 6 picture it must
    // draw.
    void borderStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("expected");
        const QString in = "W....K";
        QTest::newRow("0 none") << 0 << 0 << QStringList{"......", "......", "......",
                                                         "......", "......", "......"};
        QTest::newRow("1 thin raised")
            << 1 << 1 << QStringList{"WWWWWW", "W....K", "W....K", "W....K", "W....K", "KKKKKK"};
        // The raised style has an outer ring that is white at top and left and black at bottom and
        // right. Inside it is a ring of light grey at top and left and grey at bottom and right,
        // giving a width of 2.
        QTest::newRow("2 raised") << 2 << 2 << QStringList{"WWWWWW", "WLLLLK", "WL..GK",
                                                           "WL..GK", "WGGGGK", "WKKKKK"};
        QTest::newRow("3 thin sunken")
            << 3 << 1 << QStringList{"KKKKKK", "K....W", "K....W", "K....W", "K....W", "KWWWWW"};
        QTest::newRow("4 sunken") << 4 << 2 << QStringList{"GGGGGW", "GKKKLW", "GK..LW",
                                                           "GK..LW", "GLLLLW", "WWWWWW"};
        QTest::newRow("5 grey ridge")
            << 5 << 3 << QStringList{"LLLLLG", "LGGGLG", "LG..LG", "LG..LG", "LLLLLG", "GGGGGG"};
        QTest::newRow("6 white groove")
            << 6 << 3 << QStringList{"GGGGGW", "GWWWGW", "GW..GW", "GW..GW", "GGGGGW", "WWWWWW"};
        QTest::newRow("7 single line")
            << 7 << 1 << QStringList{"KKKKKK", "K....K", "K....K", "K....K", "K....K", "KKKKKK"};
        // The double line draws the outer ring and a second ring inset by 2. On 6 by 6 that inner
        // ring is the solid 2 by 2 centre, and the width is 3.
        QTest::newRow("8 double line")
            << 8 << 3 << QStringList{"KKKKKK", "K....K", "K.KK.K", "K.KK.K", "K....K", "KKKKKK"};
        // An unknown style draws nothing and reports a width of 0, the same as style 0.
        QTest::newRow("9 unknown")
            << 9 << 0 << QStringList{"......", "......", "......", "......", "......", "......"};
    }
    void borderStyles() {
        QFETCH(int, style);
        QFETCH(int, width);
        QFETCH(QStringList, expected);
        auto l = plainLabel(6, 6);
        l->setBorderEffect(style);
        QCOMPARE(drawn(*l), expected);
        QCOMPARE(l->BorderWidth(), std::int16_t(width));
    }

    // On the sunken border, the two corners where dark and light edges meet, top right and bottom
    // left, belong to the white edge.
    void sunkenBorderOnTenByTen() {
        auto l = plainLabel(10, 10);
        l->setBorderEffect(4);
        const QStringList expected{"GGGGGGGGGW", "GKKKKKKKLW", "GK......LW", "GK......LW",
                                   "GK......LW", "GK......LW", "GK......LW", "GK......LW",
                                   "GLLLLLLLLW", "WWWWWWWWWW"};
        QCOMPARE(drawn(*l), expected);
        QCOMPARE(pixel(*l, 9, 0), rgbOf(forms::White));
        QCOMPARE(pixel(*l, 0, 9), rgbOf(forms::White));
    }

    // Fraction(n, d) is n/d in ten-thousandths, rounded half to even. For example, 50/99 = 0.50505
    // gives 5051, and 3/20000 = 1.5 units rounds to 2.
    void gradientArithmetic() {
        QCOMPARE(gxlabel::Fraction(50, 99), std::int64_t(5051));
        QCOMPARE(gxlabel::Fraction(0, 99), std::int64_t(0));
        QCOMPARE(gxlabel::Fraction(99, 99), std::int64_t(10000));
        QCOMPARE(gxlabel::Fraction(1, 3), std::int64_t(3333));
        QCOMPARE(gxlabel::Fraction(1, 20000), std::int64_t(0));          // 0.00005: half to even
        QCOMPARE(gxlabel::Fraction(3, 20000), std::int64_t(2));          // 0.00015
        // BlendColor(a, b, f) gives a at f = 10000 and b at f = 0, one channel at a time. For
        // example, 255 × 0.5051 = 128.8005 rounds to 129, and 127.5 rounds to the even 128 in
        // either direction.
        QCOMPARE(gxlabel::BlendColor(255, 0, 5051), forms::Color(129));  // 128.8005
        QCOMPARE(gxlabel::BlendColor(255, 0, 5000), forms::Color(128));  // 127.5
        QCOMPARE(gxlabel::BlendColor(0, 255, 5000), forms::Color(128));  // 127.5, falling
        // The channel in bits 16 to 23 blends the same way as the low one: 255 at half gives 128,
        // shifted back up.
        QCOMPARE(gxlabel::BlendColor(16711680, 0, 5000), forms::Color(128 << 16));
        QCOMPARE(gxlabel::BlendColor(32896, 12648447, 0), forms::Color(12648447));
        QCOMPARE(gxlabel::BlendColor(32896, 12648447, 10000), forms::Color(32896));
        // SplitColor takes red from the low byte, green from the next and blue from the third.
        const auto parts = gxlabel::SplitColor(12648447);
        QCOMPARE(parts.Red, std::int16_t(255));
        QCOMPARE(parts.Green, std::int16_t(255));
        QCOMPARE(parts.Blue, std::int16_t(192));
        // Half-even division also holds for negatives: −2.5 gives −2 and −3.5 gives −4.
        QCOMPARE(gxlabel::divideHalfEven(-5, 2), std::int64_t(-2));
        QCOMPARE(gxlabel::divideHalfEven(-7, 2), std::int64_t(-4));
    }

    // Column x gets BlendColor(end, begin, Fraction(x, width − 1)). At x 50 of 100 that is
    // Fraction(50, 99) = 5051, giving red 129.
    void blackToRedLeftToRight() {
        auto l = plainLabel(100, 7);
        l->setGradientBeginColor(0);
        l->setGradientEndColor(255);
        l->setGradient(true);
        for (int y = 0; y < 7; ++y) {
            QCOMPARE(pixel(*l, 0, y), qRgb(0, 0, 0));
            QCOMPARE(pixel(*l, 50, y), qRgb(129, 0, 0));
            QCOMPARE(pixel(*l, 99, y), qRgb(255, 0, 0));
        }
        // One band per pixel, rising.
        for (int x = 1; x < 100; ++x) QVERIFY(qRed(pixel(*l, x, 3)) >= qRed(pixel(*l, x - 1, 3)));
    }

    // Direction 1 applies the same formula down the rows, so row 50 of 100 is red 129.
    void blackToRedTopToBottom() {
        auto l = plainLabel(5, 100);
        l->setGradientBeginColor(0);
        l->setGradientEndColor(255);
        l->setGradientDirection(1);
        l->setGradient(true);
        for (int x = 0; x < 5; ++x) {
            QCOMPARE(pixel(*l, x, 0), qRgb(0, 0, 0));
            QCOMPARE(pixel(*l, x, 50), qRgb(129, 0, 0));
            QCOMPARE(pixel(*l, x, 99), qRgb(255, 0, 0));
        }
    }

    // Only directions 0 and 1 draw a gradient. Here ink() finding nothing means only the
    // background was painted.
    void otherDirectionsDrawNoGradient() {
        auto l = plainLabel(20, 10);
        l->setGradientDirection(2);
        l->setGradient(true);
        QCOMPARE(ink(*l), QRect());
    }

    // With a width of 1 there is a single band, and that band is painted in the surface's current
    // drawing colour rather than a blended one.
    void aSingleBandKeepsTheDrawingColour() {
        auto l = plainLabel(1, 5);
        l->setForecolor(forms::rgb(0, 99, 0));
        l->setCaption("");
        l->Refresh();  // the caption step left the drawing colour at the Forecolor
        l->setGradient(true);
        QCOMPARE(pixel(*l, 0, 2), qRgb(0, 99, 0));
    }

    // The gradient spans the label's full width, not the area inside the border. Column 1 of 10
    // therefore has Fraction(1, 9), and the black border is painted over column 0.
    void theBorderIsDrawnOverTheGradient() {
        auto l = plainLabel(10, 10);
        l->setGradient(true);
        l->setBorderEffect(7);
        QCOMPARE(pixel(*l, 0, 5), rgbOf(forms::Black));
        QCOMPARE(pixel(*l, 1, 5), rgbOf(gxlabel::BlendColor(gxLabel::DefaultGradientEndColor,
                                                            gxLabel::DefaultGradientBeginColor,
                                                            gxlabel::Fraction(1, 9))));
    }

    // A title bar of height 17 fills rows 0 to 17, one more row than its height. The picture's top
    // edge starts at row 18 on the left, and its 4 rows run to row 21.
    void titleBarRowsAndThePicturesTopMargin() {
        auto l = plainLabel(30, 40);
        l->setTitleBar(true);
        l->setTitleBarHeight(17);
        l->setPicture(solid(4, 4));
        const QStringList rows = drawn(*l);
        for (int y = 0; y <= 17; ++y) QCOMPARE(rows[y], QString(30, 'T'));
        QCOMPARE(rows[18], "PPPP" + QString(26, '.'));
        QCOMPARE(rows[21], "PPPP" + QString(26, '.'));
        QCOMPARE(rows[22], QString(30, '.'));
    }

    // Inside a sunken border of width 2, the title bar runs from row 2 to row 2 + 10 = 12, across
    // columns 2 to 9.
    void titleBarInsideTheBorder() {
        auto l = plainLabel(12, 20);
        l->setBorderEffect(4);
        l->setTitleBar(true);
        l->setTitleBarHeight(10);
        const QStringList rows = drawn(*l);
        QCOMPARE(rows[2], "GKTTTTTTTTLW");
        QCOMPARE(rows[12], "GKTTTTTTTTLW");
        QCOMPARE(rows[13], "GK........LW");
    }

    // A title bar of height 3 fills rows 0 to 3. Effects 1 to 3 outline those four rows, and an
    // unknown effect draws the plain bar like effect 0.
    void titleBarEffects_data() {
        QTest::addColumn<int>("effect");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("0 none") << 0 << QStringList{"TTTTTTTT", "TTTTTTTT", "TTTTTTTT", "TTTTTTTT"};
        QTest::newRow("1 frame") << 1
                                 << QStringList{"KKKKKKKK", "KTTTTTTK", "KTTTTTTK", "KKKKKKKK"};
        QTest::newRow("2 raised") << 2
                                  << QStringList{"WWWWWWWK", "WTTTTTTK", "WTTTTTTK", "KKKKKKKK"};
        QTest::newRow("3 sunken") << 3
                                  << QStringList{"KKKKKKKW", "KTTTTTTW", "KTTTTTTW", "WWWWWWWW"};
        QTest::newRow("4 unknown")
            << 4 << QStringList{"TTTTTTTT", "TTTTTTTT", "TTTTTTTT", "TTTTTTTT"};
    }
    void titleBarEffects() {
        QFETCH(int, effect);
        QFETCH(QStringList, expected);
        auto l = plainLabel(8, 6);
        l->setTitleBar(true);
        l->setTitleBarHeight(3);
        l->setTitleBarEffect(effect);
        // Below the title bar, rows 4 and 5 of the 6 are background.
        expected << "........"
                 << "........";
        QCOMPARE(drawn(*l), expected);
    }

    // With no title bar, a 4 by 4 picture on 20 by 20 sits at (20 − 4) / 2 = 8 on both axes.
    void pictureCentred() {
        auto l = plainLabel(20, 20);
        l->setPicture(solid(4, 4));
        l->setPictureEffect(1);
        QCOMPARE(ink(*l), QRect(8, 8, 4, 4));
        // Below a title bar: centred in what the title bar leaves.
        l->setTitleBarColor(Back);
        // A bar of height 9 fills rows 0 to 9, leaving rows 10 to 19. The picture is then at Y 10
        // + (10 − 4) / 2 = 13, while X stays 8.
        l->setTitleBarHeight(9);
        l->setTitleBar(true);
        QCOMPARE(ink(*l), QRect(8, 13, 4, 4));
    }

    void pictureTiledOverTheBorder() {
        auto l = plainLabel(11, 11);
        QImage tile(3, 3, QImage::Format_RGB32);
        tile.fill(forms::toQColor(Title));
        tile.setPixel(0, 0, rgbOf(Pic));
        // Only the tile's top-left pixel is Pic, so every P in the expected rows marks where a
        // copy starts.
        l->setPicture(tile);
        l->setPictureEffect(2);
        l->setBorderEffect(4);
        // Copies at x and y 2, 5, 8 (up to and including 9 and 11), the last running over
        // the border, which is drawn afterwards.
        const QStringList expected{"GGGGGGGGGGW", "GKKKKKKKKLW", "GKPTTPTTPLW", "GKTTTTTTTLW",
                                   "GKTTTTTTTLW", "GKPTTPTTPLW", "GKTTTTTTTLW", "GKTTTTTTTLW",
                                   "GKPTTPTTPLW", "GLLLLLLLLLW", "WWWWWWWWWWW"};
        QCOMPARE(drawn(*l), expected);
    }

    // Without a border, tiling starts at 0, and 3 by 3 copies at 0, 3, 6 and 9 cover all 10
    // columns and rows.
    void tilingCoversTheWholeLabel() {
        auto l = plainLabel(10, 10);
        l->setPicture(solid(3, 3));
        l->setPictureEffect(2);
        for (const QString& row : drawn(*l)) QCOMPARE(row, QString(10, 'P'));
    }

    // Neither a zero-width nor a zero-height picture leaves anything but background in tile mode.
    void tilingAnEmptyPictureEnds() {
        auto l = plainLabel(10, 10);
        l->setPictureEffect(2);
        l->setPicture(QImage(0, 4, QImage::Format_RGB32));
        l->setPicture(QImage(4, 0, QImage::Format_RGB32));
        QCOMPARE(ink(*l), QRect());
    }

    // Stretch mode fills exactly the 18 by 8 area inside the one-pixel single-line border.
    void pictureStretchedInsideTheBorder() {
        auto l = plainLabel(20, 10);
        l->setBorderEffect(7);
        l->setPicture(solid(2, 2));
        l->setPictureEffect(3);
        const QStringList rows = drawn(*l);
        QCOMPARE(rows[0], QString(20, 'K'));
        for (int y = 1; y <= 8; ++y) QCOMPARE(rows[y], "K" + QString(18, 'P') + "K");
        QCOMPARE(rows[9], QString(20, 'K'));
    }

    // Picture effect 5 draws no picture, but the border and the caption are still painted.
    void anUnknownPictureEffectDrawsNoPicture() {
        auto l = plainLabel(30, 30);
        l->setBorderEffect(7);
        l->setCaption("x");
        l->setForecolor(forms::White);
        l->setPicture(solid(4, 4));
        l->setPictureEffect(5);
        const QStringList rows = drawn(*l);
        QVERIFY(!rows.join("").contains('P'));
        QCOMPARE(rows[0], QString(30, 'K'));
        QVERIFY(rows.join("").contains('W'));  // the caption
    }

    // Every X and Y alignment is tried with and without a title bar, making 18 rows.
    void captionPositions_data() {
        QTest::addColumn<int>("alignX");
        QTest::addColumn<int>("alignY");
        QTest::addColumn<bool>("titleBar");
        for (const bool bar : {false, true})
            for (int x = 0; x <= 2; ++x)
                for (int y = 0; y <= 2; ++y)
                    QTest::addRow("x%d y%d %s", x, y, bar ? "title bar" : "plain") << x << y << bar;
    }
    void captionPositions() {
        QFETCH(int, alignX);
        QFETCH(int, alignY);
        QFETCH(bool, titleBar);
        auto l = plainLabel(200, 60);
        // Effect 8 has a width of 3. The border lambda below redraws its two rings for the
        // expected image.
        l->setBorderEffect(8);      // two black rings, W = 3
        l->setTitleBarColor(Back);  // an invisible title bar: only the caption shows
        l->setTitleBarHeight(30);
        l->setFont(QFont("DejaVu Sans", 10));
        l->setCaption("Ag 0:15");
        l->setForecolor(forms::White);
        l->setTitleBar(titleBar);
        l->setCaptionAlignX(alignX);
        l->setCaptionAlignY(alignY);

        const double tw = l->surface().TextWidth("Ag 0:15"),
                     th = l->surface().TextHeight("Ag 0:15");
        // Alignments are indexed 0 left, 1 right, 2 centre. The right and left margins are 5
        // pixels, and centring ignores the border.
        const double x = std::array{5.0, 200 - tw - 5, (200 - tw) / 2}[alignX];
        // With a title bar, Y is placed within the 30-pixel bar and shifted down by the width of
        // 3. Without one, the bottom margin is 5 and the centre is taken over the full height of
        // 60.
        const double y = titleBar ? std::array{3.0, 30 - th + 3, (30 - th) / 2 + 3}[alignY]
                                  : std::array{3.0, 60 - th - 5, (60 - th) / 2}[alignY];
        const auto border = [](forms::Surface& s) {
            s.Box(0, 0, 199, 59, forms::Black);
            s.Box(2, 2, 197, 57, forms::Black);
        };
        QCOMPARE(l->surface().image(), expectedCaption(*l, {{forms::White, x, y}}, border));
        const QRect box = ink(*l, Back, forms::Black);
        // Leaving black aside, every painted pixel lies within the text's box at the computed
        // position.
        QVERIFY(box.left() >= int(x) && box.right() <= x + tw);
        QVERIFY(box.top() >= int(y) && box.bottom() <= y + th);
    }

    // The inner 76 by 26 area is read while the sunken border is on, so the border itself stays
    // out of withBorder.
    void theBorderMovesTheCaption() {
        auto l = plainLabel(80, 30);
        l->setCaption("I");
        l->setForecolor(forms::White);
        l->setFont(QFont("DejaVu Sans", 12));
        l->setBorderEffect(4);
        const QRect inside(2, 2, 76, 26);
        QRect withBorder;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (pixel(*l, x, y) != rgbOf(Back)) withBorder |= QRect(x, y, 1, 1);
        l->setBorderEffect(0);
        const QRect without = ink(*l);
        QCOMPARE(without.left(), withBorder.left() - 2);  // x = 4 before, x = 2 now
        QCOMPARE(without.top(), withBorder.top() - 2);    // y = 2 before, y = 0 now
        // With no border, the caption is printed at (2, 0), which is where it would sit with a
        // width of 0.
        QCOMPARE(l->surface().image(), expectedCaption(*l, {{forms::White, 2, 0}}));
    }

    // Centring text wider than the label gives a negative X, so the caption is clipped at both
    // edges and its ink spans columns 0 to 39.
    void aWideCentredCaptionIsCutAtBothEdges() {
        auto l = plainLabel(40, 30);
        l->setForecolor(forms::White);
        l->setFont(QFont("DejaVu Sans", 14));
        l->setCaption("WWWWWWWWWW");
        l->setCaptionAlignX(2);
        QVERIFY(l->surface().TextWidth(l->Caption()) > 40);
        const QRect box = ink(*l);
        QCOMPARE(box.left(), 0);
        QCOMPARE(box.right(), 39);
    }

    // Each effect prints a copy of the caption in the given colour, offset by the given number of
    // pixels on both X and Y.
    void captionEffects_data() {
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("copyColour");
        QTest::addColumn<int>("offset");
        QTest::newRow("1 raised") << 1 << int(forms::White) << -1;
        QTest::newRow("2 sunken") << 2 << int(forms::White) << 1;
        QTest::newRow("3 drop shadow") << 3 << int(forms::Grey) << 2;
    }
    void captionEffects() {
        QFETCH(int, effect);
        QFETCH(int, copyColour);
        QFETCH(int, offset);
        auto l = plainLabel(120, 40);
        l->setFont(QFont("DejaVu Sans", 16, QFont::Bold));
        l->setForecolor(forms::Black);
        l->setCaption("Hi");
        l->setCaptionAlignX(2);
        l->setCaptionAlignY(2);
        l->setCaptionEffect(effect);

        // The copy at the rounded position moved by the offset, then the caption over it.
        const double tw = l->surface().TextWidth("Hi"), th = l->surface().TextHeight("Hi");
        // The copy is placed from the centred position rounded through toInt16, and the caption is
        // then printed at that same rounded position.
        const int px = *forms::toInt16((120 - tw) / 2), py = *forms::toInt16((40 - th) / 2);
        const QImage plain = expectedCaption(*l, {{forms::Black, px, py}});
        QCOMPARE(l->surface().image(),
                 expectedCaption(*l, {{forms::Color(copyColour), px + offset, py + offset},
                                      {forms::Black, px, py}}));

        // Seen on the pixels: the solid caption pixel farthest towards the offset has the
        // copy's colour just beyond it.
        QPoint far;
        // Maximising offset × (x + y) picks the caption pixel farthest towards the copy: the
        // lowest-right one for a positive offset and the top-left one for −1.
        int best = -1000000;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
                if (plain.pixel(x, y) == rgbOf(forms::Black) && offset * (x + y) > best) {
                    best = offset * (x + y);
                    far = {x, y};
                }
        QCOMPARE(pixel(*l, far.x(), far.y()), rgbOf(forms::Black));
        QCOMPARE(pixel(*l, far.x() + offset, far.y() + offset), rgbOf(forms::Color(copyColour)));
    }

    // Caption effect 4 prints neither a copy nor the plain caption, so ink() finds nothing.
    void anUnknownCaptionEffectPrintsNothing() {
        auto l = plainLabel(60, 20);
        l->setCaption("Hidden");
        l->setCaptionEffect(4);
        QCOMPARE(ink(*l), QRect());
    }
};

// The shared main calls this to run the paint tests, in turn with the other label test classes.
QObject* newTestLabelPaint() {
    return new TestLabelPaint;
}

#include "tst_paint.moc"
