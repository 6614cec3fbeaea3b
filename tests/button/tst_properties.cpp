/*
 * Checks the button's properties apart from drawing: what each setter signals and repaints, how
 * ButtonStyle sets BorderSize, the 16-bit range of positions, the minimum size, drawing before
 * first show, InitNew's start values, and Save and Load. The Save and Load tests check which keys
 * are written, that a save-load-save cycle gives the same bag, and what happens to missing keys
 * (defaults) and unreadable ones (left as they were). The about-box test captures messages through
 * forms::setMessagePresenter and resets it afterwards.
 */
#include "ButtonHost.h"

#include "forms/MessageBox.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

using Setter = std::function<void(gxButton&)>;

forms::Picture solid(QRgb colour) {
    // A 16 by 16 picture of one colour. Different colours give pictures that compare unequal.
    forms::Picture picture(16, 16, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// Every value differs from its default, so every key is stored.
void setAllProperties(gxButton& b) {
    // Style comes before BorderSize because setting a style also sets BorderSize (style 3 would
    // give 3). Setting BorderSize afterwards keeps 1.
    b.setButtonStyle(3);
    b.setBorderSize(1);
    b.setBackColor(forms::rgb(1, 2, 3));
    b.setCaption("&Go");
    b.setCaptionHighlight(true);
    // These three setters report whether the value fit. A failed QVERIFY returns only from this
    // helper, not from the test that called it.
    QVERIFY(b.setCaptionX(7));
    QVERIFY(b.setCaptionY(-3));
    b.setDisabledIcon(solid(qRgb(9, 9, 9)));
    b.setEnabled(false);
    b.setEnabledIcon(solid(qRgb(8, 8, 8)));
    b.setFaceColor(forms::rgb(4, 5, 6));
    b.setFont(QFont("DejaVu Serif", 11));
    // FontBold is set after Font, so the stored font carries bold.
    b.setFontBold(true);
    b.setFontColor(forms::rgb(7, 8, 9));
    b.setHighlightColor(forms::rgb(10, 11, 12));
    // -2 is stored here, and unreadableValuesAreSkipped later expects the default 5 once a form
    // without IconX is loaded.
    b.setIconX(-2);
    QVERIFY(b.setIconY(6));
    b.setPicture(solid(qRgb(5, 5, 5)));
    b.setShadowColor(forms::rgb(13, 14, 15));
}

void expectSame(const forms::PropertyBag& a, const forms::PropertyBag& b) {
    // Key lists must match in order as well as in content, and then each value must match.
    QCOMPARE(a.keys(), b.keys());
    for (const QString& key : a.keys()) QCOMPARE(a.ReadProperty(key), b.ReadProperty(key));
}

}  // namespace

// Lets a setter function travel through a data column.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(forms::PropertyBag)

class PropertiesTest : public QObject {
    Q_OBJECT

private slots:
    // Every setter tells the container; all but the highlight's two repaint at once.
    void setters_data() {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("repaints");
        // The row name doubles as the property name the signal must carry, and repaint defaults to
        // true.
        const auto row = [](const char* name, Setter set, bool repaints = true) {
            QTest::newRow(name) << set << QString(name) << repaints;
        };
        row("BackColor", [](gxButton& b) { b.setBackColor(forms::White); });
        row("BorderSize", [](gxButton& b) { b.setBorderSize(3); });
        row("ButtonStyle", [](gxButton& b) { b.setButtonStyle(4); });
        row("Caption", [](gxButton& b) { b.setCaption("x"); });
        row("CaptionX", [](gxButton& b) { b.setCaptionX(3); });
        row("CaptionY", [](gxButton& b) { b.setCaptionY(3); });
        // CaptionHighlight and HighlightColor are the two setters that signal but do not repaint
        // at once.
        row(
            "CaptionHighlight", [](gxButton& b) { b.setCaptionHighlight(true); }, false);
        row("DisabledIcon", [](gxButton& b) { b.setDisabledIcon(solid(qRgb(1, 1, 1))); });
        row("Enabled", [](gxButton& b) { b.setEnabled(false); });
        row("EnabledIcon", [](gxButton& b) { b.setEnabledIcon(solid(qRgb(1, 1, 1))); });
        row("FaceColor", [](gxButton& b) { b.setFaceColor(forms::White); });
        row("Font", [](gxButton& b) { b.setFont(QFont("DejaVu Serif")); });
        row("FontBold", [](gxButton& b) { b.setFontBold(true); });
        row("FontColor", [](gxButton& b) { b.setFontColor(forms::White); });
        row(
            "HighlightColor", [](gxButton& b) { b.setHighlightColor(forms::White); }, false);
        row("IconX", [](gxButton& b) { b.setIconX(1); });
        row("IconY", [](gxButton& b) { b.setIconY(1); });
        row("Picture", [](gxButton& b) { b.setPicture(solid(qRgb(1, 1, 1))); });
        row("ShadowColor", [](gxButton& b) { b.setShadowColor(forms::White); });
    }
    void setters() {
        QFETCH(Setter, set);
        QFETCH(QString, property);
        QFETCH(bool, repaints);
        // Built from an empty form, so every setter value in the table is applied to a button
        // holding its loaded defaults.
        ButtonHost host(storedForm({}));
        QSignalSpy changed(&host.button(), &gxButton::propertyChanged);
        // Has the same three components as the colour drawn at (20, 12) on the next line. Any
        // repaint paints over that pixel.
        const QRgb marker = qRgb(1, 2, 3);
        host.button().surface().PSet(20, 12, forms::rgb(1, 2, 3));
        set(host.button());
        // Exactly one signal per setter call, and its first argument is the property name.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), property);
        // The marker is gone only if the setter repainted, and it stays only if it did not.
        QCOMPARE(host.at(20, 12) != marker, repaints);
    }

    void buttonStyleSetsBorderSize_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("borderSize");
        // Styles 0 and 1 set BorderSize 2, styles 2 and 3 set 3, and style 4 sets 1.
        QTest::newRow("0") << 0 << 2;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("4") << 4 << 1;
        // Out-of-range styles are stored as given but leave the earlier BorderSize of 7 alone.
        QTest::newRow("5 leaves it") << 5 << 7;
        QTest::newRow("-1 leaves it") << -1 << 7;
    }
    void buttonStyleSetsBorderSize() {
        QFETCH(int, style);
        QFETCH(int, borderSize);
        gxButton b;
        b.setBorderSize(7);
        b.setButtonStyle(style);
        QCOMPARE(b.ButtonStyle(), style);
        QCOMPARE(b.BorderSize(), borderSize);
    }

    // A BorderSize set after the style holds until the style is set again. Setting the same style
    // 4 a second time resets BorderSize to 1, so the setter applies even when the style does not
    // change.
    void borderSizeAfterStyleSticks() {
        gxButton b;
        b.setButtonStyle(4);
        b.setBorderSize(0);
        QCOMPARE(b.BorderSize(), 0);
        b.setButtonStyle(4);
        QCOMPARE(b.BorderSize(), 1);
    }

    // Stored in 16 bits: a value that does not fit is refused and nothing changes.
    void sixteenBitPositions_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        // The accepted range is -32768 to 32767; 40000, -32769 and 32768 each fall just outside
        // one end.
        QTest::newRow("CaptionX 32767") << "CaptionX" << 32767 << true;
        QTest::newRow("CaptionX -32768") << "CaptionX" << -32768 << true;
        QTest::newRow("CaptionX 40000") << "CaptionX" << 40000 << false;
        QTest::newRow("CaptionY -32769") << "CaptionY" << -32769 << false;
        QTest::newRow("IconY 32768") << "IconY" << 32768 << false;
    }
    void sixteenBitPositions() {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        gxButton b;
        // Maps each property name to its setter and getter, so one test body covers all three.
        const std::map<QString, std::pair<bool (gxButton::*)(std::int32_t),
                                          std::int32_t (gxButton::*)() const>>
            access{{"CaptionX", {&gxButton::setCaptionX, &gxButton::CaptionX}},
                   {"CaptionY", {&gxButton::setCaptionY, &gxButton::CaptionY}},
                   {"IconY", {&gxButton::setIconY, &gxButton::IconY}}};
        const auto [set, get] = access.at(property);
        // A value in range first, so a refused value can be seen to leave 12 in place.
        QVERIFY((b.*set)(12));
        // The spy is created after the first set, so it counts only the call under test.
        QSignalSpy changed(&b, &gxButton::propertyChanged);
        QCOMPARE((b.*set)(value), accepted);
        QCOMPARE((b.*get)(), accepted ? value : 12);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
    }

    void minimumSize_data() {
        QTest::addColumn<QSizeF>("asked");
        QTest::addColumn<QSizeF>("given");
        // The width and height are each raised to at least 120 on their own. A size already at the
        // minimum is kept.
        QTest::newRow("narrow") << QSizeF(100, 300) << QSizeF(120, 300);
        QTest::newRow("low") << QSizeF(300, 100) << QSizeF(300, 120);
        QTest::newRow("tiny") << QSizeF(15, 30) << QSizeF(120, 120);
        QTest::newRow("exactly the minimum") << QSizeF(120, 120) << QSizeF(120, 120);
    }
    void minimumSize() {
        QFETCH(QSizeF, asked);
        QFETCH(QSizeF, given);
        ButtonHost host(storedForm({}));
        host.button().Move(0, 0, asked.width(), asked.height());
        QCOMPARE(QSizeF(host.button().Width(), host.button().Height()), given);
    }

    void fontColorShowsOnDisabledButton() {
        const QFont font("DejaVu Sans", 14, QFont::Bold);
        // Disabled, with a caption large enough that its ink is easy to find.
        ButtonHost host(storedForm({{"Caption", "HHH"}, {"Enabled", false}, {"Font", font}}),
                        {80, 30});
        const forms::Color green = forms::rgb(0, 160, 0);
        // The disabled caption is drawn in grey.
        QVERIFY(!pixelsOf(host.image(), rgbOf(forms::Grey)).isEmpty());
        // The immediate repaint after setFontColor shows the new colour even on the disabled
        // button.
        host.button().setFontColor(green);
        QVERIFY(!pixelsOf(host.image(), rgbOf(green)).isEmpty());
        // After hiding and showing again, the redrawn disabled caption has no pixels in that
        // colour.
        host.window().hide();
        host.window().show();
        QVERIFY(pixelsOf(host.image(), rgbOf(green)).isEmpty());
    }

    // Until it is first shown the button draws nothing, whatever is set.
    void nothingDrawnWhileLoading() {
        QWidget window;
        // Parented to a window that has not been shown yet, so every change below happens before
        // the first show.
        auto* b = new gxButton(&window);
        b->InitNew();
        b->setBackColor(forms::White);
        b->setCaption("Go");
        b->setBorderSize(3);
        b->Refresh();
        const QImage before = b->surface().image();
        // Every pixel equals the first one: nothing has been drawn, whatever was set.
        QCOMPARE(pixelsOf(before, before.pixel(0, 0)).size(), before.width() * before.height());
        window.show();
        // Showing draws the stored look. The white background appears at (0, 0), and (width - 1,
        // 1) is on the black right ring of the default raised frame, one row below the top-right
        // corner, which is white.
        QCOMPARE(b->surface().image().pixel(0, 0), rgbOf(forms::White));
        QCOMPARE(b->surface().image().pixel(b->width() - 1, 1), rgbOf(forms::Black));
    }

    // A newly placed button saves exactly where its start values differ from the defaults.
    void newlyPlaced() {
        gxButton b;
        // InitNew sets the start values of a newly placed button.
        b.InitNew();
        QCOMPARE(b.Caption(), "gxButton1");
        QCOMPARE(b.ButtonStyle(), 0);
        QCOMPARE(b.BorderSize(), 2);
        QCOMPARE(b.Width(), 2505);
        QCOMPARE(b.Height(), 1170);
        forms::PropertyBag bag;
        b.Save(bag);
        // Only CaptionX 25 and HighlightColor differ from the defaults a load falls back to
        // (CaptionX -1 and Black), so only those two keys are saved.
        QCOMPARE(bag.keys(), QStringList({"CaptionX", "HighlightColor"}));
        QCOMPARE(bag.ReadProperty("CaptionX").toInt(), 25);
        QCOMPARE(bag.ReadProperty("HighlightColor").toInt(), 16711680);
    }

    void roundTrip() {
        gxButton first;
        first.InitNew();
        setAllProperties(first);
        forms::PropertyBag saved;
        first.Save(saved);
        // setAllProperties sets 19 properties, and all but FontBold get a key of their own.
        QCOMPARE(saved.keys().size(), 18);  // FontBold travels inside Font

        gxButton second;
        // Loaded without InitNew, so only the stored values shape the second button.
        second.Load(saved);
        forms::PropertyBag again;
        second.Save(again);
        expectSame(saved, again);
        // Loading takes BorderSize from the bag, even though setting ButtonStyle 3 would have made
        // it 3.
        QCOMPARE(second.BorderSize(), 1);  // as stored, not by the style
        QCOMPARE(second.FontBold(), true);
        QCOMPARE(second.Picture(), first.Picture());
    }

    // A stored form without "CaptionX" centres the caption; loading does not couple
    // ButtonStyle with BorderSize.
    void missingKeysTakeTheDefaults() {
        gxButton b;
        b.InitNew();
        // Replaces InitNew's CaptionX 25 and HighlightColor with the defaults because the form
        // lacks those keys. BorderSize stays 2 instead of the 1 that setting style 4 would give.
        b.Load(storedForm({{"ButtonStyle", 4}}));
        QCOMPARE(b.CaptionX(), -1);
        QCOMPARE(b.HighlightColor(), forms::Black);
        QCOMPARE(b.BorderSize(), 2);
        QCOMPARE(b.BackColor(), forms::ButtonFace);
    }

    // The stored forms of the program's buttons, and one without "CaptionX", load and save
    // back to the same keys and values; without the key the caption stays centred.
    void storedFormsRoundTrip_data() {
        QTest::addColumn<forms::PropertyBag>("form");
        QTest::addColumn<int>("captionX");
        QFont strip("Tahoma");
        strip.setPointSizeF(6.75);
        strip.setBold(true);
        QFont console("Tahoma");
        console.setPointSizeF(8.25);
        console.setBold(true);
        // All lowercase keys: a stored form may spell keys in any case.
        QTest::newRow("main window's GO!") << storedForm({{"backcolor", 0},
                                                          {"bordersize", 0},
                                                          {"buttonstyle", 4},
                                                          {"caption", "GO!"},
                                                          {"captionhighlight", true},
                                                          {"captionx", 0},
                                                          {"facecolor", 0},
                                                          {"font", strip},
                                                          {"fontcolor", 65280},
                                                          {"highlightcolor", 16777215},
                                                          {"shadowcolor", 0}})
                                           << 0;
        QTest::newRow("console's Save")
            << storedForm({{"ButtonStyle", 1},
                           {"Caption", "&Save"},
                           {"CaptionX", 27},
                           {"IconX", 4},
                           {"HighlightColor", 16711680},
                           {"Font", console},
                           {"EnabledIcon", forms::Picture(":/icons/tick.png")}})
            << 27;
        QTest::newRow("without CaptionX")
            << storedForm({{"ButtonStyle", 2}, {"Caption", "OK"}, {"Font", console}}) << -1;
    }
    void storedFormsRoundTrip() {
        QFETCH(forms::PropertyBag, form);
        QFETCH(int, captionX);
        gxButton b;
        // InitNew leaves CaptionX at 25, so a wrong load would show up as 25 instead of 0, 27 or
        // -1.
        b.InitNew();  // CaptionX 25: loading must replace it
        b.Load(form);
        QCOMPARE(b.CaptionX(), captionX);
        forms::PropertyBag saved;
        b.Save(saved);
        // A centred caption, -1, writes no CaptionX key.
        QCOMPARE(saved.contains("CaptionX"), captionX != -1);
        // Keys are compared after lowercasing, since Save writes its own spelling. Order still
        // matters in the comparison.
        QStringList keys = form.keys(), savedKeys = saved.keys();
        for (QString& k : keys) k = k.toLower();
        for (QString& k : savedKeys) k = k.toLower();
        QCOMPARE(savedKeys, keys);
        // Both bags are read by the lowercased key, so this relies on ReadProperty finding a key
        // whatever its case.
        for (const QString& key : keys) QCOMPARE(saved.ReadProperty(key), form.ReadProperty(key));
    }

    // A value that cannot be read leaves its property as it was; the other keys load.
    void unreadableValuesAreSkipped() {
        gxButton b;
        // Every property is first set to a known value that differs from its default, so a value
        // that fails to load shows up as the earlier one staying in place.
        setAllProperties(b);
        forms::PropertyBag saved;
        b.Save(saved);
        b.Load(storedForm({{"ButtonStyle", "four"},
                           {"CaptionX", 40000},
                           {"Enabled", "maybe"},
                           {"FaceColor", "red"},
                           {"Font", 12},
                           {"Picture", "no such file.png"},
                           {"Caption", "Loaded"}}));
        // A readable value in the same form still loads.
        QCOMPARE(b.Caption(), "Loaded");
        QCOMPARE(b.ButtonStyle(), 3);
        QCOMPARE(b.CaptionX(), 7);
        QCOMPARE(b.Enabled(), false);
        QCOMPARE(b.FaceColor(), forms::rgb(4, 5, 6));
        QCOMPARE(b.Font().family(), "DejaVu Serif");
        QVERIFY(!b.Picture().isNull());
        // Keys missing from the form take their defaults, unlike unreadable ones.
        QCOMPARE(b.IconX(), 5);  // missing: the default
    }

    void aboutBox() {
        QList<forms::Message> shown;
        // Captures each message instead of showing it. The presenter is reset right after the call
        // so later tests are not affected.
        forms::setMessagePresenter([&](const forms::Message& m) { shown << m; });
        gxButton b;
        b.ShowAbout();
        forms::setMessagePresenter({});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, "gxButton");
        QCOMPARE(shown[0].icon, forms::Message::Icon::Information);
        // The text's lines are separated by "\r\n", and there must be three of them.
        const QStringList lines = shown[0].text.split("\r\n");
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "gxButton - ActiveX Control");
    }
};

// Returns a new object on the heap with no parent, so the caller must delete it.
QObject* newPropertiesTest() {
    return new PropertiesTest;
}

#include "tst_properties.moc"
