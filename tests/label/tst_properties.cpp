// Properties, defaults, setter rules, persistence, life cycle.
#include "LabelFixture.h"

#include "forms/MessageBox.h"

#include <QSignalSpy>
#include <QTest>

using namespace labeltest;

namespace {

// Leaves a mark on the surface that only a repaint removes.
void mark(gxLabel& l) {
    // Paints one pixel at (5, 5) with rgb(1, 2, 3). Every label these tests mark is at least 20 by
    // 20, so the pixel lies inside the label, and a full repaint covers it.
    l.surface().PSet(5, 5, forms::rgb(1, 2, 3));
}
// True while the mark is still there. The setter tests use it to learn whether a call repainted:
// false after the call means the surface was painted again.
bool marked(const gxLabel& l) {
    return pixel(l, 5, 5) == rgbOf(forms::rgb(1, 2, 3));
}

// Collects the first argument of each propertyChanged emission, the property name, in the order
// the signals arrived.
QStringList namesOf(const QSignalSpy& spy) {
    QStringList names;
    for (const auto& args : spy) names << args.at(0).toString();
    return names;
}

// Holds the 22 saved property names in alphabetical order. That order is also the order InitNew
// emits them. HyperlinkURL is the only one missing from the setter table further down, because it
// is tested on its own.
const QStringList AllKeys{"Autosize",          "BackColor",        "BorderEffect",
                          "Caption",           "CaptionAlignX",    "CaptionAlignY",
                          "CaptionEffect",     "Enabled",          "Font",
                          "ForeColor",         "Gradient",         "GradientBeginColor",
                          "GradientDirection", "GradientEndColor", "Hyperlink",
                          "HyperlinkURL",      "Picture",          "PictureEffect",
                          "TitleBar",          "TitleBarColor",    "TitleBarEffect",
                          "TitleBarHeight"};

}  // namespace

class TestLabelProperties : public QObject {
    Q_OBJECT

private slots:
    // Setting the font on the parent window before InitNew shows that the default Font is taken
    // from the container and not fixed in the label.
    void aNewLabelHasTheDefaults() {
        QWidget window;
        const QFont ambient("DejaVu Serif", 11);
        window.setFont(ambient);
        gxLabel l(&window);
        QSignalSpy changed(&l, &forms::CustomControl::propertyChanged);
        // The spy is attached before InitNew, so it records the notifications that InitNew sends
        // for each property as it applies the defaults.
        l.InitNew();

        // The size is 2160 / 15 = 144 by 1035 / 15 = 69, at 15 twips per pixel.
        QCOMPARE(l.size(), QSize(144, 69));  // 2160 x 1035 twips
        QCOMPARE(l.Autosize(), false);
        QCOMPARE(l.BackColor(), forms::Color(0x8000000F));
        QCOMPARE(l.BorderEffect(), 4);
        QCOMPARE(l.Caption(), QString("gxLabel1"));
        QCOMPARE(l.CaptionAlignX(), 0);
        QCOMPARE(l.CaptionAlignY(), 0);
        QCOMPARE(l.CaptionEffect(), 0);
        QCOMPARE(l.Enabled(), true);
        QCOMPARE(l.Font(), ambient);
        QCOMPARE(l.Forecolor(), forms::Color(0));
        QCOMPARE(l.Gradient(), false);
        QCOMPARE(l.GradientBeginColor(), forms::Color(12648447));
        QCOMPARE(l.GradientDirection(), 0);
        QCOMPARE(l.GradientEndColor(), forms::Color(32896));
        QCOMPARE(l.Hyperlink(), false);
        QCOMPARE(l.HyperlinkURL(), QString());
        QVERIFY(l.Picture().isNull());
        QCOMPARE(l.PictureEffect(), std::int16_t(0));
        QCOMPARE(l.TitleBar(), false);
        QCOMPARE(l.TitleBarColor(), forms::Color(16711680));
        QCOMPARE(l.TitleBarEffect(), 0);
        QCOMPARE(l.TitleBarHeight(), std::int16_t(10));
        QCOMPARE(l.BorderWidth(), std::int16_t(0));  // no paint yet

        // Every property through its setter, in the order of the property list.
        QCOMPARE(namesOf(changed), AllKeys);
    }

    // Gradient and TitleBar are turned on before the first show, so any early painting would show
    // up as colours other than ButtonFace.
    void nothingIsPaintedBeforeTheFirstShow() {
        gxLabel l;
        l.InitNew();
        l.setGradient(true);
        l.setTitleBar(true);
        // Even an explicit Refresh before the first show leaves the whole surface ButtonFace and
        // BorderWidth at 0.
        l.Refresh();
        const QRgb face = rgbOf(forms::ButtonFace);
        const QImage& image = l.surface().image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) QCOMPARE(image.pixel(x, y), face);
        QCOMPARE(l.BorderWidth(), std::int16_t(0));

        // The first show paints for the first time. With the default BorderEffect of 4, the border
        // takes two pixels, so the title bar starts at (2, 2).
        l.show();
        QCOMPARE(l.BorderWidth(), std::int16_t(2));
        QCOMPARE(pixel(l, 0, 0), rgbOf(forms::Grey));
        QCOMPARE(pixel(l, 2, 2), rgbOf(16711680));  // the title bar
    }

    void aNewLabelShowsItsCaptionInASunkenBorder() {
        gxLabel l;
        l.InitNew();
        l.show();
        // A sunken border: the outer ring is Grey at the top left and White at the bottom right,
        // and the inner ring is Black and LightGrey.
        QCOMPARE(pixel(l, 0, 0), rgbOf(forms::Grey));
        QCOMPARE(pixel(l, 1, 1), rgbOf(forms::Black));
        QCOMPARE(pixel(l, 143, 68), rgbOf(forms::White));
        QCOMPARE(pixel(l, 142, 67), rgbOf(forms::LightGrey));
        QCOMPARE(pixel(l, 100, 50), rgbOf(forms::ButtonFace));
        // Counts the pixels that are not ButtonFace in the area from x 4 to 99 and y 2 to 29. Any
        // caption text drawn there raises the count.
        int ink = 0;
        for (int y = 2; y < 30; ++y)
            for (int x = 4; x < 100; ++x) ink += pixel(l, x, y) != rgbOf(forms::ButtonFace);
        QVERIFY(ink > 10);  // "gxLabel1" at the top left
    }

    void everySetterStoresRepaintsAndNotifies() {
        auto l = shownLabel(40, 20);
        QSignalSpy changed(l.get(), &forms::CustomControl::propertyChanged);
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // HyperlinkURL is not in this table. Hyperlink is set to false, which is already its
        // value, so the test also shows that a setter repaints and notifies when the value does
        // not change.
        const std::vector<std::pair<QString, std::function<void()>>> setters{
            {"Autosize", [&] { l->setAutosize(true); }},
            {"BackColor", [&] { l->setBackColor(255); }},
            {"BorderEffect", [&] { l->setBorderEffect(7); }},
            {"Caption", [&] { l->setCaption("x"); }},
            {"CaptionAlignX", [&] { l->setCaptionAlignX(1); }},
            {"CaptionAlignY", [&] { l->setCaptionAlignY(1); }},
            {"CaptionEffect", [&] { l->setCaptionEffect(3); }},
            {"Enabled", [&] { l->setEnabled(false); }},
            {"Font", [&] { l->setFont(QFont("DejaVu Sans", 7)); }},
            {"ForeColor", [&] { l->setForecolor(65535); }},
            {"Gradient", [&] { l->setGradient(true); }},
            {"GradientBeginColor", [&] { l->setGradientBeginColor(1); }},
            {"GradientDirection", [&] { l->setGradientDirection(1); }},
            {"GradientEndColor", [&] { l->setGradientEndColor(2); }},
            {"Hyperlink", [&] { l->setHyperlink(false); }},
            {"Picture", [&] { l->setPicture(picture); }},
            {"PictureEffect", [&] { l->setPictureEffect(2); }},
            {"TitleBar", [&] { l->setTitleBar(true); }},
            {"TitleBarColor", [&] { l->setTitleBarColor(3); }},
            {"TitleBarEffect", [&] { l->setTitleBarEffect(2); }},
            {"TitleBarHeight", [&] { l->setTitleBarHeight(4); }},
        };
        // Each setter gets a fresh mark and an empty spy. The test then requires exactly one
        // notification, naming only that setter's own property.
        for (const auto& [key, set] : setters) {
            mark(*l);
            changed.clear();
            set();
            QVERIFY2(!marked(*l), qPrintable(key + " did not repaint"));
            QCOMPARE(namesOf(changed), QStringList{key});
        }
        QCOMPARE(l->Autosize(), true);
        QCOMPARE(l->BackColor(), forms::Color(255));
        QCOMPARE(l->Enabled(), false);
        QCOMPARE(l->Forecolor(), forms::Color(65535));
        QCOMPARE(l->Picture(), picture);
        QCOMPARE(l->TitleBarHeight(), std::int16_t(4));
        // Autosize was set to true early in the loop and the later setters changed the caption and
        // font, yet the widget still has the size it was created with.
        QCOMPARE(l->size(), QSize(40, 20));  // Autosize changes no size
    }

    void enabledIsTheLabelsOwnState() {
        QWidget window;
        gxLabel l(&window);
        l.InitNew();
        // Disabling the container changes only the effective widget state. Enabled() still returns
        // the label's own value, and the default value true is left out of the bag.
        window.setEnabled(false);
        QVERIFY(l.Enabled());  // only its container is disabled
        forms::PropertyBag bag;
        l.Save(bag);
        QVERIFY(!bag.contains("Enabled"));

        l.setEnabled(false);
        window.setEnabled(true);
        QVERIFY(!l.Enabled());
        // Once Enabled is false, the widget itself is disabled even inside an enabled container. A
        // value that is not the default is then written to the bag.
        QVERIFY(!l.isEnabled());  // and it gets no input
        l.Save(bag);
        QCOMPARE(bag.ReadProperty("Enabled").toBool(), false);
    }

    void hyperlinkAddressNeedsNoRepaint() {
        auto l = shownLabel(20, 20);
        QSignalSpy changed(l.get(), &forms::CustomControl::propertyChanged);
        mark(*l);
        l->setHyperlinkURL("https://example.org/");
        // The address is stored and notified, but the mark survives, so the setter does not
        // repaint.
        QVERIFY(marked(*l));
        QCOMPARE(namesOf(changed), QStringList{"HyperlinkURL"});
        QCOMPARE(l->HyperlinkURL(), QString("https://example.org/"));
    }

    void gradientColoursMustBePlainColours() {
        auto l = shownLabel(20, 20);
        QSignalSpy changed(l.get(), &forms::CustomControl::propertyChanged);
        mark(*l);
        // One value is a system colour and the other is one above 24 bits. Both are refused
        // without storing, repainting or notifying, and the defaults from creation remain.
        l->setGradientBeginColor(0x8000000F);
        l->setGradientEndColor(16777216);
        QVERIFY(marked(*l));  // no repaint
        QVERIFY(changed.isEmpty());
        QCOMPARE(l->GradientBeginColor(), gxLabel::DefaultGradientBeginColor);
        QCOMPARE(l->GradientEndColor(), gxLabel::DefaultGradientEndColor);

        // 0 and 16777215 are the two ends of the accepted range. Each is stored and notified once.
        l->setGradientBeginColor(0);
        l->setGradientEndColor(16777215);
        QCOMPARE(l->GradientBeginColor(), forms::Color(0));
        QCOMPARE(l->GradientEndColor(), forms::Color(16777215));
        QCOMPARE(changed.size(), 2);

        QVERIFY(gxLabel::IsValidColor(0));
        QVERIFY(gxLabel::IsValidColor(16777215));
        QVERIFY(!gxLabel::IsValidColor(16777216));
        QVERIFY(!gxLabel::IsValidColor(forms::ButtonFace));
        // Other colour properties take system colours.
        l->setTitleBarColor(forms::ButtonFace);
        QCOMPARE(l->TitleBarColor(), forms::ButtonFace);
    }

    void pictureEffectOverflows() {
        auto l = shownLabel(20, 20);
        QSignalSpy changed(l.get(), &forms::CustomControl::propertyChanged);
        // setPictureEffect returns whether the value fits in 16 signed bits. 32768 and -40000 are
        // outside -32768 to 32767, so they are refused, the value stays 3 and only the first call
        // notifies.
        QVERIFY(l->setPictureEffect(3));
        QVERIFY(!l->setPictureEffect(32768));
        QVERIFY(!l->setPictureEffect(-40000));
        QCOMPARE(l->PictureEffect(), std::int16_t(3));
        QCOMPARE(changed.size(), 1);
        QVERIFY(l->setPictureEffect(-32768));
        QCOMPARE(l->PictureEffect(), std::int16_t(-32768));
    }

    void hyperlinkSwitchesFontAndColour() {
        auto l = shownLabel(60, 20);
        // The font is set before the spy is attached, so the spy records only what setHyperlink
        // itself emits.
        l->setFont(QFont("DejaVu Serif", 14, QFont::Bold, true));
        QSignalSpy changed(l.get(), &forms::CustomControl::propertyChanged);
        // Turning Hyperlink on replaces the whole font with 9-point Arial, underlined, not bold
        // and not italic. It also sets ForeColor to 16711680. Only ForeColor and Hyperlink are
        // notified, in that order, and Font is not.
        l->setHyperlink(true);
        QCOMPARE(l->Font().family(), QString("Arial"));
        QCOMPARE(l->Font().pointSizeF(), 9.0);
        QVERIFY(!l->Font().bold());
        QVERIFY(!l->Font().italic());
        QVERIFY(l->Font().underline());
        QCOMPARE(l->Forecolor(), forms::Color(16711680));
        QCOMPARE(namesOf(changed), (QStringList{"ForeColor", "Hyperlink"}));

        // Back to false: font and colour stay.
        l->setHyperlink(false);
        QVERIFY(!l->Hyperlink());
        QCOMPARE(l->Font().family(), QString("Arial"));
        QVERIFY(l->Font().underline());
        QCOMPARE(l->Forecolor(), forms::Color(16711680));
    }

    void theFontIsTheSurfacesOwn() {
        auto l = shownLabel(60, 20);
        l->setCaption("Font");
        mark(*l);
        // Font() hands out the surface's own font object, so a change made through it reaches the
        // surface at once without a repaint. Only Refresh then redraws.
        l->Font().setPointSize(20);  // no repaint, yet the label's font at once
        QVERIFY(marked(*l));
        QCOMPARE(l->surface().Font().pointSize(), 20);
        l->Refresh();
        QVERIFY(!marked(*l));
    }

    void resizeRepaints() {
        auto l = shownLabel(20, 20);
        // BorderEffect 7 draws Black in the bottom-right corner. After the resize, that corner is
        // at (29, 24), and the old corner (19, 19) is plain face, so the resize painted at the new
        // size.
        l->setBorderEffect(7);
        l->resize(30, 25);
        QCOMPARE(pixel(*l, 29, 24), rgbOf(forms::Black));
        QCOMPARE(pixel(*l, 19, 19), rgbOf(forms::ButtonFace));
    }

    void defaultsAreLeftOutOfTheBag() {
        QWidget window;
        gxLabel l(&window);
        l.InitNew();
        forms::PropertyBag bag;
        // An entry the label does not own is left untouched by Save. After InitNew every property
        // holds its default, so Save adds nothing.
        bag.WriteProperty("_extentx", 3810);  // the container's own entry
        l.Save(bag);
        QCOMPARE(bag.keys(), QStringList{"_extentx"});
    }

    void propertiesRoundTripThroughTheBag() {
        QWidget window;
        gxLabel a(&window);
        a.InitNew();
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        QFont font("DejaVu Sans", 12, QFont::Bold);
        a.setAutosize(true);
        a.setBackColor(0);
        a.setBorderEffect(8);
        a.setCaption("0:15:00");
        a.setCaptionAlignX(2);
        a.setCaptionAlignY(1);
        a.setCaptionEffect(3);
        a.setEnabled(false);
        a.setFont(font);
        a.setForecolor(65280);
        a.setGradient(true);
        a.setGradientBeginColor(16711680);
        a.setGradientDirection(1);
        a.setGradientEndColor(0);
        a.setHyperlinkURL("mailto:someone@example.org");
        a.setPicture(picture);
        a.setPictureEffect(3);
        a.setTitleBar(true);
        a.setTitleBarColor(8388608);
        a.setTitleBarEffect(2);
        a.setTitleBarHeight(17);
        forms::PropertyBag bag;
        a.Save(bag);
        QStringList expected = AllKeys;
        // Hyperlink was never set to true, so it keeps its default and is not written. The
        // expected keys are sorted without regard to case because bag.keys() returns them that
        // way. The lower-case read shows that ReadProperty ignores the case of a key.
        expected.removeAll("Hyperlink");  // still false
        expected.sort(Qt::CaseInsensitive);
        QCOMPARE(bag.keys(), expected);
        QCOMPARE(bag.ReadProperty("forecolor").toInt(), 65280);

        gxLabel b(&window);
        // b gets no InitNew. Every value it has comes from the bag, and saving it again must give
        // the same keys and values.
        b.Load(bag);
        QCOMPARE(b.Autosize(), true);
        QCOMPARE(b.BackColor(), forms::Color(0));
        QCOMPARE(b.BorderEffect(), 8);
        QCOMPARE(b.Caption(), QString("0:15:00"));
        QCOMPARE(b.CaptionAlignX(), 2);
        QCOMPARE(b.CaptionAlignY(), 1);
        QCOMPARE(b.CaptionEffect(), 3);
        QCOMPARE(b.Enabled(), false);
        QCOMPARE(b.Font(), font);
        QCOMPARE(b.Forecolor(), forms::Color(65280));
        QCOMPARE(b.Gradient(), true);
        QCOMPARE(b.GradientBeginColor(), forms::Color(16711680));
        QCOMPARE(b.GradientDirection(), 1);
        QCOMPARE(b.GradientEndColor(), forms::Color(0));
        QCOMPARE(b.HyperlinkURL(), QString("mailto:someone@example.org"));
        QCOMPARE(b.Picture(), picture);
        QCOMPARE(b.PictureEffect(), std::int16_t(3));
        QCOMPARE(b.TitleBar(), true);
        QCOMPARE(b.TitleBarColor(), forms::Color(8388608));
        QCOMPARE(b.TitleBarEffect(), 2);
        QCOMPARE(b.TitleBarHeight(), std::int16_t(17));

        forms::PropertyBag again;
        b.Save(again);
        QCOMPARE(again.keys(), bag.keys());
        for (const QString& key : bag.keys())
            QCOMPARE(again.ReadProperty(key), bag.ReadProperty(key));
    }

    void aSavedHyperlinkLabelKeepsItsFontAndColour() {
        // As the console stores its two hyperlink labels: lower-case keys, yellow,
        // underlined 8.25-point Tahoma.
        QFont tahoma("Tahoma");
        tahoma.setPointSizeF(8.25);
        tahoma.setUnderline(true);
        // Keys written in lower case and the container's _extentx entry test that Load matches
        // names without regard to case and ignores entries it does not know.
        forms::PropertyBag bag;
        bag.WriteProperty("_extentx", 2143);
        bag.WriteProperty("caption", QString("Visit My Website"));
        bag.WriteProperty("backcolor", 0);
        bag.WriteProperty("bordereffect", 0);
        bag.WriteProperty("captionaligny", 2);
        bag.WriteProperty("font", tahoma);
        bag.WriteProperty("forecolor", 65535);
        bag.WriteProperty("hyperlink", true);
        bag.WriteProperty("hyperlinkurl", QString("https://example.org/"));

        QWidget window;
        gxLabel l(&window);
        QSignalSpy changed(&l, &forms::CustomControl::propertyChanged);
        // Hyperlink is loaded without going through setHyperlink. Otherwise it would replace the
        // stored Tahoma font and yellow colour with the hyperlink defaults.
        l.Load(bag);
        QVERIFY(l.Hyperlink());
        QCOMPARE(l.Font(), tahoma);
        QCOMPARE(l.Forecolor(), forms::Color(65535));
        QCOMPARE(l.CaptionAlignY(), 2);
        QVERIFY(!namesOf(changed).contains("Hyperlink"));  // stored directly

        forms::PropertyBag saved;
        // Save writes the canonical names and leaves out _extentx, which came from the old bag and
        // not from the label.
        l.Save(saved);
        QCOMPARE(saved.ReadProperty("Hyperlink").toBool(), true);
        QCOMPARE(saved.ReadProperty("Font").value<QFont>(), tahoma);
        QVERIFY(!saved.contains("_extentx"));
    }

    void aBadSavedValueLeavesThePropertyAsItWas() {
        forms::PropertyBag bag;
        // Each of these values is one a setter would refuse: a system colour, a colour above 24
        // bits, a number outside 16 bits and a string for an integer.
        bag.WriteProperty("GradientBeginColor", -2147483633);  // a system colour: refused
        bag.WriteProperty("GradientEndColor", 16777216);
        bag.WriteProperty("PictureEffect", 99999);  // does not fit 16 bits
        bag.WriteProperty("BorderEffect", QString("thick"));
        QWidget window;
        gxLabel l(&window);
        l.Load(bag);
        // Without InitNew, a refused value leaves the value from construction, which is 0 here and
        // not the gradient default. A missing key, by contrast, gets the default, as
        // TitleBarHeight shows.
        QCOMPARE(l.GradientBeginColor(), forms::Color(0));  // as created
        QCOMPARE(l.GradientEndColor(), forms::Color(0));
        QCOMPARE(l.PictureEffect(), std::int16_t(0));
        QCOMPARE(l.BorderEffect(), 0);
        QCOMPARE(l.TitleBarHeight(), std::int16_t(10));  // absent: the default
    }

    void showAboutNamesTheControl() {
        std::vector<forms::Message> shown;
        // The presenter collects messages instead of showing a box. It is cleared before the
        // checks, because a failing QCOMPARE returns early and would otherwise leave it holding a
        // reference to the local vector.
        forms::setMessagePresenter([&](const forms::Message& m) { shown.push_back(m); });
        gxLabel l;
        l.ShowAbout();
        forms::setMessagePresenter({});
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].title, QString("gxLabel"));
        QCOMPARE(shown[0].icon, forms::Message::Icon::Information);
        // The text is split on CR LF and must have exactly three lines, the first naming the
        // control.
        const QStringList lines = shown[0].text.split("\r\n");
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString("gxLabel - ActiveX Control"));
    }
};

// The caller owns the returned object.
QObject* newTestLabelProperties() {
    return new TestLabelProperties;
}

#include "tst_properties.moc"
