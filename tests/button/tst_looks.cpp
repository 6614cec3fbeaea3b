/*
 * Checks how the hosted button draws itself by reading its pixels back as letters, one letter per
 * known colour. Each test builds a ButtonHost from a stored form, drives it into the normal, hot
 * or pressed look with real mouse events through show(), compares pixels, then calls release() so
 * a press is not left open. The table tests walk a few pixels inward from the middle of each edge,
 * or spell out whole small images. Other tests check the stored forms of the program's own buttons
 * by caption ink, icon placement and edge colours.
 */
#include "ButtonHost.h"

#include <QPainter>
#include <QTest>

namespace {

// Each test stores these as BackColor, FaceColor and ShadowColor, so the letters '.', 'F' and 'S'
// in the expected strings mark the background, face and shadow surfaces.
constexpr forms::Color Back = forms::rgb(10, 20, 30);
constexpr forms::Color Face = forms::rgb(200, 40, 40);
constexpr forms::Color Shadow = forms::rgb(0, 120, 120);

// W white, K black, L light grey, G grey, . background, F face, S shadow.
QRgb colourOf(QChar letter) {
    // Any letter not listed, including '.', falls to the default and maps to the background
    // colour.
    switch (letter.unicode()) {
        case 'W':
            return rgbOf(forms::White);
        case 'K':
            return rgbOf(forms::Black);
        case 'L':
            return rgbOf(forms::LightGrey);
        case 'G':
            return rgbOf(forms::Grey);
        case 'F':
            return rgbOf(Face);
        case 'S':
            return rgbOf(Shadow);
        default:
            return rgbOf(Back);
    }
}

// Used as a data column, which needs the Q_DECLARE_METATYPE further down.
enum class Look { Normal, Hot, Pressed };

// Drives the button into a look the way the user does.
void show(ButtonHost& host, Look look) {
    // The centre of the button's own rectangle, in its own coordinates, so the event lands inside
    // the button whatever its size.
    const QPoint middle = host.button().rect().center();
    // Normal sends no event at all, so the button keeps the look it was created with.
    if (look == Look::Hot) QTest::mouseMove(&host.button(), middle);
    // A press with no release: the button stays in its pressed look while the test samples it, and
    // release() must follow.
    if (look == Look::Pressed) QTest::mousePress(&host.button(), Qt::LeftButton, {}, middle);
}

// Only a press needs undoing. Called after sampling, it closes the press that show() opened.
void release(ButtonHost& host, Look look) {
    if (look == Look::Pressed) QTest::mouseRelease(&host.button(), Qt::LeftButton);
}

// Letters for the pixels walked inward from an edge, outermost first.
QString walk(const ButtonHost& host, QPoint from, QPoint step, qsizetype count) {
    QString letters;
    for (qsizetype i = 0; i < count; ++i, from += step)
        for (const char c : QByteArrayLiteral("WKLGFS."))
            if (host.at(from.x(), from.y()) == colourOf(QLatin1Char(c))) {
                letters += QLatin1Char(c);
                break;
            }
    return letters;
}

// The whole surface as rows of letters, '?' for a colour without one.
QStringList letters(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            QChar letter = QLatin1Char('?');
            for (const char c : QByteArrayLiteral("WKLGFS."))
                if (image.pixel(x, y) == colourOf(QLatin1Char(c))) {
                    letter = QLatin1Char(c);
                    break;
                }
            row += letter;
        }
        rows << row;
    }
    return rows;
}

// The ink of a caption: every pixel that is not the background.
QRect inkBounds(const QImage& image, QRgb background) {
    // Starts as a null rectangle, and uniting a null rectangle with a pixel gives just that pixel.
    // An all-background image therefore returns an empty rectangle.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

// True only if all four borders, the top and bottom rows and the left and right columns, are
// entirely the given colour.
bool edgesAre(const QImage& image, QRgb colour) {
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, 0) != colour || image.pixel(x, image.height() - 1) != colour)
            return false;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(0, y) != colour || image.pixel(image.width() - 1, y) != colour)
            return false;
    return true;
}

}  // namespace

// Lets Look travel through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Look)

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    // Walks in from the middle of each edge: the rings by BorderSize, the fixed frames of
    // styles 2 and 3, and the shadow button's face, rings, margins and shadow.
    void frames_data() {
        // Each row gives one style, BorderSize and look, and the letters expected walking inward
        // from each edge. Top and left share a column because their patterns are the same.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("borderSize");
        QTest::addColumn<Look>("look");
        QTest::addColumn<QString>("topAndLeft");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("corners");  // (R, 0) and (0, B)

        // The rows store the BorderSize column under the name rings, and their topAndLeft strings
        // under the name near.
        const auto row = [](const char* name, int style, int rings, Look look, const char* near,
                            const char* bottom, const char* right, const char* corners) {
            QTest::newRow(name) << style << rings << look << QString(near) << QString(bottom)
                                << QString(right) << QString(corners);
        };
        using enum Look;
        // Style 0 raised: one ring is white at top and left and black at bottom and right. A
        // second ring adds light grey and grey.
        row("0 raised 1", 0, 1, Normal, "W...", "K...", "K...", "WW");
        row("0 raised 2", 0, 2, Normal, "WL..", "KG..", "KG..", "WW");
        row("0 raised 3", 0, 3, Normal, "WLL.", "KGG.", "KGG.", "WW");
        // BorderSize 5 gives the same letters as 3, so no more than three rings are drawn.
        row("0 raised 5", 0, 5, Normal, "WLL.", "KGG.", "KGG.", "WW");
        row("0 hot keeps the frame", 0, 2, Hot, "WL..", "KG..", "KG..", "WW");
        // Sunken swaps the colours: grey then black then grey at top and left, and white then
        // light grey at bottom and right.
        row("0 sunken 1", 0, 1, Pressed, "G...", "W...", "W...", "WW");
        row("0 sunken 2", 0, 2, Pressed, "GK..", "WL..", "WL..", "WW");
        row("0 sunken 3", 0, 3, Pressed, "GKG.", "WLL.", "WLL.", "WW");
        row("0 sunken 5", 0, 5, Pressed, "GKG.", "WLL.", "WLL.", "WW");
        // Style 1 draws no frame at all until hovered, and then draws the same rings as style 0.
        row("1 flat", 1, 3, Normal, "....", "....", "....", "..");
        row("1 hot 1", 1, 1, Hot, "W...", "K...", "K...", "WW");
        row("1 hot 2", 1, 2, Hot, "WL..", "KG..", "KG..", "WW");
        row("1 hot 3", 1, 3, Hot, "WLL.", "KGG.", "KGG.", "WW");
        row("1 hot 5", 1, 5, Hot, "WLL.", "KGG.", "KGG.", "WW");
        row("1 sunken 1", 1, 1, Pressed, "G...", "W...", "W...", "WW");
        row("1 sunken 2", 1, 2, Pressed, "GK..", "WL..", "WL..", "WW");
        row("1 sunken 3", 1, 3, Pressed, "GKG.", "WLL.", "WLL.", "WW");
        row("1 sunken 5", 1, 5, Pressed, "GKG.", "WLL.", "WLL.", "WW");
        // Style 2's normal frame is the same for BorderSize 1, 2 and 5. Only its pressed look
        // follows BorderSize, like style 0 sunken.
        row("2 fixed at 1", 2, 1, Normal, "KWL.", "WKG.", "WKG.", "WW");
        row("2 fixed at 2", 2, 2, Normal, "KWL.", "WKG.", "WKG.", "WW");
        row("2 fixed at 5", 2, 5, Normal, "KWL.", "WKG.", "WKG.", "WW");
        row("2 hot keeps the frame", 2, 3, Hot, "KWL.", "WKG.", "WKG.", "WW");
        row("2 sunken 1", 2, 1, Pressed, "G...", "W...", "W...", "WW");
        row("2 sunken 2", 2, 2, Pressed, "GK..", "WL..", "WL..", "WW");
        row("2 sunken 3", 2, 3, Pressed, "GKG.", "WLL.", "WLL.", "WW");
        row("2 sunken 5", 2, 5, Pressed, "GKG.", "WLL.", "WLL.", "WW");
        // Style 3 adds a white outer ring and black corners at (R, 0) and (0, B), and keeps that
        // outer ring when pressed.
        row("3 fixed at 1", 3, 1, Normal, "WKWL.", "KWKG.", "KWKG.", "KK");
        row("3 fixed at 2", 3, 2, Normal, "WKWL.", "KWKG.", "KWKG.", "KK");
        row("3 fixed at 5", 3, 5, Normal, "WKWL.", "KWKG.", "KWKG.", "KK");
        row("3 hot keeps the frame", 3, 3, Hot, "WKWL.", "KWKG.", "KWKG.", "KK");
        row("3 pressed at 1", 3, 1, Pressed, "WKG.", "KWL.", "KWL.", "KK");
        row("3 pressed at 2", 3, 2, Pressed, "WKG.", "KWL.", "KWL.", "KK");
        row("3 pressed at 5", 3, 5, Pressed, "WKG.", "KWL.", "KWL.", "KK");
        // Style 4: BorderSize black rings, at most three, around the face. Walking up from the
        // bottom gives two background pixels then three shadow pixels, and walking in from the
        // right gives one background pixel then three shadow pixels.
        row("4 no rings", 4, 0, Normal, "F", "..SSSF", ".SSSF", "..");
        row("4 one ring", 4, 1, Normal, "KF", "..SSSKF", ".SSSKF", "..");
        row("4 two rings", 4, 2, Normal, "KKF", "..SSSKKF", ".SSSKKF", "..");
        row("4 three rings", 4, 3, Normal, "KKKF", "..SSSKKKF", ".SSSKKKF", "..");
        row("4 at most three rings", 4, 5, Normal, "KKKF", "..SSSKKKF", ".SSSKKKF", "..");
        // When hot, the shadow reaches the bottom and right edges and the background margin there
        // disappears.
        row("4 hot", 4, 1, Hot, "KF", "SSSSSKF", "SSSSKF", "..");
        row("4 hot two rings", 4, 2, Hot, "KKF", "SSSSSKKF", "SSSSKKF", "..");
        row("4 hot three rings", 4, 3, Hot, "KKKF", "SSSSSKKKF", "SSSSKKKF", "..");
        row("4 hot at most three rings", 4, 5, Hot, "KKKF", "SSSSSKKKF", "SSSSKKKF", "..");
        // Pressed, the shadow is gone, and background fills its place up to the black ring.
        row("4 pressed", 4, 1, Pressed, "KF", ".....KF", "....KF", "..");
        row("4 pressed two rings", 4, 2, Pressed, "KKF", ".....KKF", "....KKF", "..");
        row("4 pressed three rings", 4, 3, Pressed, "KKKF", ".....KKKF", "....KKKF", "..");
        row("4 pressed at most three rings", 4, 5, Pressed, "KKKF", ".....KKKF", "....KKKF", "..");
        // Style 5 draws nothing in any look, whatever BorderSize says.
        row("5 no frame", 5, 2, Normal, "....", "....", "....", "..");
        row("5 no frame hot", 5, 2, Hot, "....", "....", "....", "..");
        row("5 no frame pressed", 5, 2, Pressed, "....", "....", "....", "..");
    }
    void frames() {
        QFETCH(int, style);
        QFETCH(int, borderSize);
        QFETCH(Look, look);
        QFETCH(QString, topAndLeft);
        QFETCH(QString, bottom);
        QFETCH(QString, right);
        QFETCH(QString, corners);

        // An empty caption keeps text out of the sampled pixels. Only the colours named by letters
        // are stored, so every expected pixel has a letter.
        ButtonHost host(storedForm({{"ButtonStyle", style},
                                    {"BorderSize", borderSize},
                                    {"Caption", ""},
                                    {"BackColor", Back},
                                    {"FaceColor", Face},
                                    {"ShadowColor", Shadow}}),
                        {40, 24}, {.tabStop = false});
        show(host, look);
        // The walks start halfway along each edge, away from the corners where rings meet.
        const int midX = host.R() / 2, midY = host.B() / 2;
        // Walks down from the top edge, and the next line walks right from the left edge. Both
        // must give the same topAndLeft string.
        QCOMPARE(walk(host, {midX, 0}, {0, 1}, topAndLeft.size()), topAndLeft);
        QCOMPARE(walk(host, {0, midY}, {1, 0}, topAndLeft.size()), topAndLeft);
        // Walks up from the bottom edge and left from the right edge. These differ for style 4,
        // whose bottom and right shadow bands start at different depths.
        QCOMPARE(walk(host, {midX, host.B()}, {0, -1}, bottom.size()), bottom);
        QCOMPARE(walk(host, {host.R(), midY}, {-1, 0}, right.size()), right);
        // A count of 1 reads just the start pixel, so the step does not matter here. The two
        // single letters are joined in the order of the corners column.
        QCOMPARE(walk(host, {host.R(), 0}, {0, 1}, 1) + walk(host, {0, host.B()}, {0, 1}, 1),
                 corners);
        // Must come after sampling, or the pressed look would end before it is checked.
        release(host, look);
    }

    // Every pixel of small buttons, worked out by hand from the frame patterns: the corner
    // pixels, the inner rings' ends and where the shadow bands start are all checked here.
    void pictures_data() {
        // The picture column is also the host size: its width is the length of the first row and
        // its height is the number of rows.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("borderSize");
        QTest::addColumn<Look>("look");
        QTest::addColumn<QStringList>("picture");
        using enum Look;
        // 9 by 8 with three rings. The top row and left column are white, including the top-right
        // corner. The right column is black from the second row down, and each inner light-grey
        // run ends one pixel early where the grey of the other side starts.
        QTest::newRow("raised, three rings") << 0 << 3 << Normal
                                             << QStringList{"WWWWWWWWW",  //
                                                            "WLLLLLLLK",  //
                                                            "WLLLLLLGK",  //
                                                            "WLL...GGK",  //
                                                            "WLL...GGK",  //
                                                            "WLGGGGGGK",  //
                                                            "WGGGGGGGK",  //
                                                            "WKKKKKKKK"};
        // The sunken picture is the raised one with colours swapped. The bottom row and right
        // column are white, and the top-right corner is white too.
        QTest::newRow("sunken, three rings") << 0 << 3 << Pressed
                                             << QStringList{"GGGGGGGGW",  //
                                                            "GKKKKKKKW",  //
                                                            "GKGGGGGLW",  //
                                                            "GKG...LLW",  //
                                                            "GKG...LLW",  //
                                                            "GKLLLLLLW",  //
                                                            "GLLLLLLLW",  //
                                                            "WWWWWWWWW"};
        // Style 2: a black outer ring at top and left with white outside it at bottom and right,
        // then a white and light-grey inner bevel against grey.
        QTest::newRow("style 2") << 2 << 3 << Normal
                                 << QStringList{"KKKKKKKKW",  //
                                                "KWWWWWWKW",  //
                                                "KWLLLLLKW",  //
                                                "KWL...GKW",  //
                                                "KWL...GKW",  //
                                                "KWGGGGGKW",  //
                                                "KKKKKKKKW",  //
                                                "WWWWWWWWW"};
        // Style 3: white outside at top and left, black outside at bottom and right, black
        // corners, then a black ring and a white ring inside them.
        QTest::newRow("style 3") << 3 << 3 << Normal
                                 << QStringList{"WWWWWWWWK",  //
                                                "WKKKKKKWK",  //
                                                "WKWWWWKWK",  //
                                                "WKWLLLKWK",  //
                                                "WKWGGGKWK",  //
                                                "WKKKKKKWK",  //
                                                "WWWWWWWWK",  //
                                                "KKKKKKKKK"};
        QTest::newRow("style 3 pressed") << 3 << 3 << Pressed
                                         << QStringList{"WWWWWWWWK",  //
                                                        "WKKKKKKWK",  //
                                                        "WKGGGGGWK",  //
                                                        "WKG...LWK",  //
                                                        "WKG...LWK",  //
                                                        "WKLLLLLWK",  //
                                                        "WWWWWWWWK",  //
                                                        "KKKKKKKKK"};
        // Style 4 at 12 by 11: an 8 by 6 face in one black ring, a 3-pixel shadow to the right
        // from row 4 and below from column 3, and a 1-pixel background margin at the right and
        // bottom.
        QTest::newRow("style 4") << 4 << 1 << Normal
                                 << QStringList{"KKKKKKKK....",  //
                                                "KFFFFFFK....",  //
                                                "KFFFFFFK....",  //
                                                "KFFFFFFK....",  //
                                                "KFFFFFFKSSS.",  //
                                                "KKKKKKKKSSS.",  //
                                                "...SSSSSSSS.",  //
                                                "...SSSSSSSS.",  //
                                                "...SSSSSSSS.",  //
                                                "............",  //
                                                "............"};
        // When hot, the shadow is four pixels wide at the right, starts at column 4 below the face
        // and runs to the right and bottom edges.
        QTest::newRow("style 4 hot") << 4 << 1 << Hot
                                     << QStringList{"KKKKKKKK....",  //
                                                    "KFFFFFFK....",  //
                                                    "KFFFFFFK....",  //
                                                    "KFFFFFFK....",  //
                                                    "KFFFFFFKSSSS",  //
                                                    "KKKKKKKKSSSS",  //
                                                    "....SSSSSSSS",  //
                                                    "....SSSSSSSS",  //
                                                    "....SSSSSSSS",  //
                                                    "....SSSSSSSS",  //
                                                    "....SSSSSSSS"};
        // Pressed: only the ringed face is drawn, and the rest is background.
        QTest::newRow("style 4 pressed") << 4 << 1 << Pressed
                                         << QStringList{"KKKKKKKK....",  //
                                                        "KFFFFFFK....",  //
                                                        "KFFFFFFK....",  //
                                                        "KFFFFFFK....",  //
                                                        "KFFFFFFK....",  //
                                                        "KKKKKKKK....",  //
                                                        "............",  //
                                                        "............",  //
                                                        "............",  //
                                                        "............",  //
                                                        "............"};
    }
    void pictures() {
        QFETCH(int, style);
        QFETCH(int, borderSize);
        QFETCH(Look, look);
        QFETCH(QStringList, picture);
        // Sized from the expected picture, so each table entry chooses its own button size.
        ButtonHost host(storedForm({{"ButtonStyle", style},
                                    {"BorderSize", borderSize},
                                    {"Caption", ""},
                                    {"BackColor", Back},
                                    {"FaceColor", Face},
                                    {"ShadowColor", Shadow}}),
                        {int(picture.first().size()), int(picture.size())}, {.tabStop = false});
        show(host, look);
        QCOMPARE(letters(host.image()), picture);
        release(host, look);
    }

    // Style 4 with a background picture: the picture is the face; the margin strips and
    // the shadow cover it at the right and bottom.
    void shadowButtonWithPicture() {
        // Same size as the host, filled with the colour that reads as 'F'. FaceColor is set to
        // white, so any 'F' pixel can only come from the picture.
        forms::Picture picture(12, 11, QImage::Format_RGB32);
        picture.fill(rgbOf(Face));
        ButtonHost host(storedForm({{"ButtonStyle", 4},
                                    {"BorderSize", 0},
                                    {"Caption", ""},
                                    {"BackColor", Back},
                                    {"FaceColor", forms::White},
                                    {"ShadowColor", Shadow},
                                    {"Picture", picture}}),
                        {12, 11}, {.tabStop = false});
        // BorderSize 0 leaves no ring, so the picture shows in the whole 8 by 6 face. The margin
        // strips are background and the shadow is drawn over the picture's right and bottom parts,
        // laid out like the style 4 row in pictures_data.
        QCOMPARE(letters(host.image()), QStringList({"FFFFFFFF....",  //
                                                     "FFFFFFFF....",  //
                                                     "FFFFFFFF....",  //
                                                     "FFFFFFFF....",  //
                                                     "FFFFFFFFSSS.",  //
                                                     "FFFFFFFFSSS.",  //
                                                     "...SSSSSSSS.",  //
                                                     "...SSSSSSSS.",  //
                                                     "...SSSSSSSS.",  //
                                                     "............",  //
                                                     "............"}));
    }

    // The main window's buttons: all black, so only the caption shows, from x = 0 and
    // centred vertically, and the shadow's changes between the looks are invisible.
    void mainWindowButtons_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("fontColor");
        // The width is stored in twips and divided by 15 for the host: 345 gives 23 pixels and 555
        // gives 37.
        QTest::newRow("GO!") << "GO!" << 345 << 65280;
        QTest::newRow("PAUSE") << "PAUSE" << 555 << 65535;
    }
    void mainWindowButtons() {
        QFETCH(QString, caption);
        QFETCH(int, widthTwips);
        QFETCH(int, fontColor);
        // Only the ink's position and colours are checked, not exact glyph shapes, so font
        // rendering details do not matter.
        QFont font("DejaVu Sans");
        font.setPointSizeF(6.75);
        font.setBold(true);
        // Back, face and shadow are all 0, so the ink is found against black; CaptionX 0 puts the
        // caption at the left edge.
        ButtonHost host(storedForm({{"ButtonStyle", 4},
                                    {"BorderSize", 0},
                                    {"BackColor", 0},
                                    {"FaceColor", 0},
                                    {"ShadowColor", 0},
                                    {"CaptionHighlight", true},
                                    {"HighlightColor", 16777215},
                                    {"CaptionX", 0},
                                    {"FontColor", fontColor},
                                    {"Caption", caption},
                                    {"Font", font}}),
                        {widthTwips / 15, 18}, {.tabStop = false});
        // Compared with the white pixel count in the hot image below, which the normal image does
        // not need to have.
        const QRgb black = rgbOf(forms::Black);
        const QImage normal = host.image();
        const QRect ink = inkBounds(normal, black);
        // The caption's height as the button's own surface measures it for this font.
        const int textHeight = int(host.button().surface().TextHeight(caption));
        // The vertical centring rule the caption must fall within. For example, a text height of
        // 10 gives (18 - 10 - 1) / 2 = 3.5, which nearbyint rounds to 4 in the default rounding
        // mode.
        const int top = int(std::nearbyint((18 - textHeight - 1) / 2.0));
        QVERIFY(!ink.isEmpty());
        // Allows the first glyph's ink to begin at x = 0 or 1.
        QVERIFY2(ink.left() <= 1, "the caption starts at the left edge");
        // All ink must lie within the text rows that start at top.
        QVERIFY(ink.top() >= top && ink.bottom() < top + textHeight);
        // At least one pixel must be in exactly the stored font colour.
        QVERIFY(!pixelsOf(normal, rgbOf(forms::Color(fontColor))).isEmpty());

        show(host, Look::Hot);
        const QImage hot = host.image();
        // Hovering must not move or resize the ink: its bounding box stays the same.
        QCOMPARE(inkBounds(hot, black), ink);
        QVERIFY(!pixelsOf(hot, rgbOf(forms::White)).isEmpty());
        // Pixel by pixel, the black pixels are the same set in both looks, so hovering only
        // recolours pixels that were already ink.
        for (int y = 0; y < hot.height(); ++y)
            for (int x = 0; x < hot.width(); ++x)
                QCOMPARE(hot.pixel(x, y) == black, normal.pixel(x, y) == black);

        // The pointer is still over the button from the hot step, so this presses it there. The
        // pressed image must equal the hot one pixel for pixel.
        show(host, Look::Pressed);
        QCOMPARE(host.image(), hot);
        release(host, Look::Pressed);
    }

    // The console's buttons: flat at run time with the icon at x = 4 and the caption at
    // x = 27; raised under the pointer, sunken when pressed, outlined in a designer.
    void consoleButtons() {
        // A 16 by 16 icon whose top-left pixel is fully transparent, so the background must show
        // through the icon's transparent parts.
        const forms::Picture tick(":/icons/tick.png");
        QCOMPARE(tick.size(), QSize(16, 16));
        QCOMPARE(qAlpha(tick.pixel(0, 0)), 0);
        QFont font("DejaVu Sans");
        font.setPointSizeF(8.25);
        font.setBold(true);
        const auto form = storedForm({{"ButtonStyle", 1},
                                      {"Caption", "&Save"},
                                      {"CaptionX", 27},
                                      {"IconX", 4},
                                      {"HighlightColor", 16711680},
                                      {"Font", font},
                                      {"BackColor", Back},
                                      {"EnabledIcon", tick}});
        // A host in user mode, as at run time. The designer host below differs only in userMode.
        ButtonHost host(form, {71, 22}, {.tabStop = false});
        const QRgb back = rgbOf(Back);
        const int midX = host.R() / 2;

        // The expected icon area is the tick drawn over the background colour. y = 3 centres 16
        // rows in 22: (22 - 16) / 2.
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(back);
        QPainter(&icon).drawImage(0, 0, tick);
        QCOMPARE(host.image().copy(4, 3, 16, 16), icon);
        // Starts at x = 20, just past the icon's last column (4 + 16), so the icon's pixels do not
        // count as caption ink.
        const QImage caption = host.image().copy(20, 0, 51, 22);
        // Adding back the 20 of the copy offset gives the caption's first ink column, which must
        // equal CaptionX 27.
        QCOMPARE(inkBounds(caption, back).left() + 20, 27);
        // Flat at run time: every border pixel is the background colour.
        QVERIFY(edgesAre(host.image(), back));

        show(host, Look::Hot);
        // The icon stays at the same place in every look, including pressed.
        QCOMPARE(host.image().copy(4, 3, 16, 16), icon);
        // Hot shows two raised rings, white then light grey at the top and black then grey at the
        // bottom, with background just inside them.
        QCOMPARE(walk(host, {midX, 0}, {0, 1}, 3), "WL.");
        QCOMPARE(walk(host, {midX, host.B()}, {0, -1}, 3), "KG.");

        show(host, Look::Pressed);
        QCOMPARE(host.image().copy(4, 3, 16, 16), icon);
        // Pressed shows two sunken rings: grey then black at the top, white then light grey at the
        // bottom.
        QCOMPARE(walk(host, {midX, 0}, {0, 1}, 2), "GK");
        QCOMPARE(walk(host, {midX, host.B()}, {0, -1}, 2), "WL");
        release(host, Look::Pressed);

        ButtonHost designer(form, {71, 22}, {.userMode = false, .tabStop = false});
        // In a designer, the flat button is shown with a solid black outline on all four edges.
        QVERIFY(edgesAre(designer.image(), rgbOf(forms::Black)));
    }
};

// Returns a new object on the heap with no parent, so the caller must delete it.
QObject* newLooksTest() {
    return new LooksTest;
}

#include "tst_looks.moc"
