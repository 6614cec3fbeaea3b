// The property bag: defaults left out, keys without regard to case, typed reads.
#include "forms/PropertyBag.h"

#include <QTest>

class TestPropertyBag : public QObject {
    Q_OBJECT

private slots:
    // WriteProperty(name, value, default) stores a value only when it differs from the default, so
    // a bag written with nothing but defaults has no keys at all.
    void aValueEqualToItsDefaultIsLeftOut() {
        forms::PropertyBag bag;
        bag.WriteProperty("BorderEffect", 4, 4);
        bag.WriteProperty("Caption", QString("gxLabel1"), QString("gxLabel1"));
        bag.WriteProperty("Gradient", false, false);
        QVERIFY(bag.keys().isEmpty());

        bag.WriteProperty("BorderEffect", 0, 4);
        QCOMPARE(bag.keys(), QStringList{"BorderEffect"});
        QCOMPARE(bag.ReadProperty("BorderEffect", 4).toInt(), 0);

        // Writing the default again takes the stored value out.
        bag.WriteProperty("BorderEffect", 4, 4);
        QVERIFY(!bag.contains("BorderEffect"));
    }

    // A missing key reads as the default given, and the typed readers wrap it in an engaged
    // optional; readPicture, called without a default, gives an engaged but null image.
    void anAbsentKeyReadsAsItsDefault() {
        const forms::PropertyBag bag;
        QCOMPARE(bag.ReadProperty("TitleBarHeight", 10).toInt(), 10);
        QCOMPARE(*bag.readInt16("TitleBarHeight", 10), std::int16_t(10));
        QCOMPARE(*bag.readText("Caption", "gxLabel1"), QString("gxLabel1"));
        QCOMPARE(*bag.readFlag("Enabled", true), true);
        QVERIFY(bag.readPicture("Picture")->isNull());
    }

    void keysAreMatchedWithoutRegardToCase() {
        forms::PropertyBag bag;
        // Keys written in lower or upper case are found afterwards under any other spelling.
        bag.WriteProperty("bordereffect", 7, 4);
        bag.WriteProperty("CAPTIONALIGNX", 2, 0);
        QCOMPARE(*bag.readInt32("BorderEffect", 4), 7);
        QCOMPARE(*bag.readInt32("CaptionAlignX", 0), 2);
        QVERIFY(bag.contains("captionalignx"));
        // One entry per key, whatever the spelling of the later write.
        bag.WriteProperty("BorderEffect", 8, 4);
        // Still two keys, because the write under "BorderEffect" replaced the entry stored as
        // "bordereffect", and the read under "BORDEREFFECT" then sees 8.
        QCOMPARE(bag.keys().size(), 2);
        QCOMPARE(*bag.readInt32("BORDEREFFECT", 4), 8);
    }

    // The two-argument WriteProperty stores with no default. Flags accept the words True and false
    // as well as -1 for true and 0 for false; other text gives an empty optional, not the default
    // passed in.
    void flagsReadInTheirOldForms() {
        forms::PropertyBag bag;
        bag.WriteProperty("a", QString("True"));
        bag.WriteProperty("b", QString("false"));
        bag.WriteProperty("c", -1);
        bag.WriteProperty("d", 0);
        bag.WriteProperty("e", QString("maybe"));
        QCOMPARE(bag.readFlag("a", false), std::optional<bool>(true));
        QCOMPARE(bag.readFlag("b", true), std::optional<bool>(false));
        QCOMPARE(bag.readFlag("c", false), std::optional<bool>(true));
        QCOMPARE(bag.readFlag("d", true), std::optional<bool>(false));
        QVERIFY(!bag.readFlag("e", true));
    }

    // readInt16 refuses 40000 with an empty optional while readInt32 takes it; the text "12"
    // converts, 2.5 rounds half to even to 2, and "twelve" is refused by both the integer and the
    // single reader.
    void integersReportWhatDoesNotFit() {
        forms::PropertyBag bag;
        bag.WriteProperty("big", 40000);
        bag.WriteProperty("text", QString("12"));
        bag.WriteProperty("half", 2.5);
        bag.WriteProperty("junk", QString("twelve"));
        QVERIFY(!bag.readInt16("big", 0));
        QCOMPARE(*bag.readInt32("big", 0), 40000);
        QCOMPARE(*bag.readInt16("text", 0), std::int16_t(12));
        QCOMPARE(*bag.readInt16("half", 0), std::int16_t(2));
        QVERIFY(!bag.readInt32("junk", 0));
        QCOMPARE(*bag.readSingle("half", 0), 2.5f);
        QCOMPARE(*bag.readSingle("absent", 0.25f), 0.25f);
        QVERIFY(!bag.readSingle("junk", 0));
    }

    void coloursReadSignedAndUnsigned() {
        forms::PropertyBag bag;
        bag.writeColor("BackColor", forms::ButtonFace, 0);
        // Stored as the old runtime kept it: a negative 32-bit integer.
        QCOMPARE(bag.ReadProperty("BackColor").toLongLong(), -2147483633LL);
        QCOMPARE(*bag.readColor("BackColor", 0), forms::ButtonFace);

        bag.WriteProperty("Unsigned", 0x8000000Fu);
        QCOMPARE(*bag.readColor("Unsigned", 0), forms::ButtonFace);
        bag.WriteProperty("Blue", 16711680);
        // An ordinary colour key is matched without case too: written as "Blue", read as "blue".
        QCOMPARE(*bag.readColor("blue", 0), forms::Color(16711680));
        bag.WriteProperty("TooBig", 5e9);
        // 5e9 fits in 32 bits neither signed nor unsigned, so the colour read fails instead of
        // wrapping.
        QVERIFY(!bag.readColor("TooBig", 0));

        QCOMPARE(*bag.readColor("Absent", forms::ButtonFace), forms::ButtonFace);
        // writeColor keeps the same default rule: 0 against 0 and ButtonFace against ButtonFace
        // store nothing.
        bag.writeColor("ForeColor", 0, 0);
        QVERIFY(!bag.contains("ForeColor"));
        bag.writeColor("TitleBarColor", forms::ButtonFace, forms::ButtonFace);
        QVERIFY(!bag.contains("TitleBarColor"));
    }

    // Fonts and images are stored whole and compared whole on reading; a value equal to its
    // default stores nothing, and a value of the wrong kind, an int for a font or a path string
    // for a picture, reads as an empty optional.
    void fontsAndPicturesAreObjects() {
        forms::PropertyBag bag;
        QFont tahoma("Tahoma");
        tahoma.setPointSizeF(8.25);
        tahoma.setUnderline(true);
        const QFont ambient("DejaVu Sans", 8);
        bag.WriteProperty("Font", tahoma, ambient);
        QCOMPARE(*bag.readFont("font", ambient), tahoma);
        bag.WriteProperty("Font", ambient, ambient);
        QVERIFY(!bag.contains("Font"));
        bag.WriteProperty("Bad", 3);
        QVERIFY(!bag.readFont("Bad", ambient));

        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        bag.WriteProperty("Picture", picture, QImage());
        QCOMPARE(*bag.readPicture("picture"), picture);
        bag.WriteProperty("Picture", QImage(), QImage());
        QVERIFY(!bag.contains("Picture"));
        bag.WriteProperty("Junk", QString("/no/such/file.png"));
        QVERIFY(!bag.readPicture("Junk"));
    }
};

QObject* newTestPropertyBag() {
    return new TestPropertyBag;
}

#include "tst_propertybag.moc"
