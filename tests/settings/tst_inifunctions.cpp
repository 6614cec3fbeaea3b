/*
 * Exercises clsINIFunctions against files written byte for byte. Each _data function lists file
 * contents with the results and file bytes a call must leave, and init gives every test a fresh
 * temporary folder through IniFixture, pointing the one clsINIFunctions at its Timer.ini. cleanup
 * deletes the fixture, and with it the folder. Across the rows, only CR or CR LF ends a line while
 * a lone LF stays inside one, and section headers match in exact letter case. FakeForm stands in
 * for a window, so placement can be saved and read back without one.
 */
#include <QTest>

#include "IniFixture.h"
#include "settings/clsINIFunctions.h"

namespace {

// -1 stands for the empty result of ExistSection.
int tri(const std::optional<bool>& v) {
    // Folds the three results of ExistSection into one int column: 1 and 0 for true and false, and
    // -1 when empty. The rows expect -1 only for an existing file with no line at all; a missing
    // file gives 0.
    return v ? int(*v) : -1;
}

// Keeps in plain fields what GetFormProperties sets and SaveFormProperties reads, and its name
// Prefs prefixes each stored key, as in Prefs_Left. The 19200 by 10800 screen makes centring
// checkable: a 4000 by 3000 form centres at (19200 - 4000) / 2 = 7600 and (10800 - 3000) / 2 =
// 3900, as the no keys row expects.
class FakeForm : public settings::FormPlacement {
public:
    QString name() const override { return "Prefs"; }
    int windowState() const override { return state; }
    void setWindowState(int s) override { state = s; }
    double left() const override { return l; }
    double top() const override { return t; }
    double width() const override { return w; }
    double height() const override { return h; }
    void setLeft(double v) override { l = v; }
    void setTop(double v) override { t = v; }
    void setWidth(double v) override { w = v; }
    void setHeight(double v) override { h = v; }
    double screenWidth() const override { return 19200; }
    double screenHeight() const override { return 10800; }

    int state = 0;
    double l = 15, t = 30, w = 4000, h = 3000;
};

}  // namespace

// The line tests, counts, deletions, renames and window placement.
class TestIniFunctions : public QObject {
    Q_OBJECT

    IniFixture* fx = nullptr;
    // One object serves every test, so init must re-point it at each new fixture's file.
    clsINIFunctions ini;

private slots:
    void init() {
        fx = new IniFixture;
        ini.setINIfile(fx->path());
    }
    void cleanup() { delete fx; }

    // A section line starts with [ and ends with ], so [] counts but a lone [ or a blank or
    // comment at either end does not. A key line needs only an = anywhere, even in a comment or a
    // header, and at most 32767 characters: = plus 32766 x is 32767 and passes, one more fails.
    void lineTests_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isSection");
        QTest::addColumn<bool>("isKey");
        QTest::newRow("header") << "[Settings]" << true << false;
        QTest::newRow("empty header") << "[]" << true << false;
        QTest::newRow("blank before [") << " [Settings]" << false << false;
        QTest::newRow("comment after ]") << "[Settings] ;x" << false << false;
        QTest::newRow("one character") << "[" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("key") << "a=b" << false << true;
        QTest::newRow("lone =") << "=" << false << true;
        QTest::newRow("comment with =") << "; x=y" << false << true;
        QTest::newRow("both") << "[A=B]" << true << true;
        QTest::newRow("no =") << "abc" << false << false;
        QTest::newRow("long key line") << ("=" + QString(32766, 'x')) << false << true;
        QTest::newRow("too long for a key line") << ("=" + QString(32767, 'x')) << false << false;
    }
    void lineTests() {
        QFETCH(QString, text);
        QFETCH(bool, isSection);
        QFETCH(bool, isKey);
        QCOMPARE(ini.IsSection(text), isSection);
        QCOMPARE(ini.IsKey(text), isKey);
    }

    // The header must match exactly, so other letter case or a trailing blank fails.
    // "[A]\n[Settings]\n" is one line, since a lone LF ends nothing while a lone CR does. One
    // empty line gives 0, not the empty result.
    void existSection_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << bytes("[A]\r\nx=1\r\n[Settings]\r\n") << 1;
        QTest::newRow("letter case differs") << bytes("[settings]\r\n") << 0;
        QTest::newRow("trailing blank") << bytes("[Settings] \r\n") << 0;
        QTest::newRow("CR ends") << bytes("[A]\r[Settings]") << 1;
        QTest::newRow("lone LF stays inside the line") << bytes("[A]\n[Settings]\n") << 0;
        QTest::newRow("no file") << kNoFile << 0;
        QTest::newRow("file without a line") << bytes("") << -1;
        QTest::newRow("one empty line") << bytes("\r\n") << 0;
    }
    void existSection() {
        QFETCH(QByteArray, file);
        QFETCH(int, expected);
        fx->write(file);
        QCOMPARE(tri(ini.ExistSection("Settings")), expected);
    }

    // ExistKey looks only between the exact Settings header and the next header, for a line
    // holding = whose text starts with the key. So Set finds SetTime, an empty key finds any key
    // line, and Logo in [Hidden] is not found. After x\n the header shares a line with x, so it is
    // no header.
    void existKey_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("expected");
        const QByteArray f = bytes("[Settings]\r\nSetTime=0:15:00\r\n[Hidden]\r\nLogo=x\r\n");
        QTest::newRow("whole name") << f << "SetTime" << true;
        QTest::newRow("prefix") << f << "Set" << true;
        QTest::newRow("letter case differs") << f << "settime" << false;
        QTest::newRow("only in a later section") << f << "Logo" << false;
        QTest::newRow("empty key finds the first key line") << f << "" << true;
        QTest::newRow("empty key, section without keys")
            << bytes("[Settings]\r\n[Hidden]\r\nA=1\r\n") << "" << false;
        QTest::newRow("line without =") << bytes("[Settings]\r\nSetTime\r\n") << "SetTime" << false;
        QTest::newRow("header letter case differs")
            << bytes("[settings]\r\nA=1\r\n") << "A" << false;
        QTest::newRow("header after a lone LF")
            << bytes("x\n[Settings]\r\nA=1\r\n") << "A" << false;
        QTest::newRow("no file") << kNoFile << "A" << false;
    }
    void existKey() {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(bool, expected);
        fx->write(file);
        QCOMPARE(ini.ExistKey("Settings", key), expected);
    }

    // Key counts take every line with =, comments too, up to the next header and including a last
    // line without an end. In the first row, [B] holds a=1, ;c=2 and b=3 for 3, and x=1 brings the
    // total to 4, while none has no = and counts for nothing. [A=B] both ends [A] and counts as a
    // key and a section. An LF-only file is a single line ending in LF, not ], yet it holds =.
    void counts_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("numKeys");
        QTest::addColumn<int>("totalKeys");
        QTest::addColumn<int>("totalSections");
        QTest::newRow("last section, last line counted")
            << bytes("[A]\r\nx=1\r\n[B]\r\na=1\r\n\r\n;c=2\r\nnone\r\nb=3") << "B" << 3 << 4 << 2;
        QTest::newRow("followed by an empty last section")
            << bytes("[A]\r\nx=1\r\ny=2\r\n[B]") << "A" << 2 << 2 << 2;
        QTest::newRow("header is the last line")
            << bytes("[A]\r\nx=1\r\n[B]") << "B" << 0 << 1 << 2;
        QTest::newRow("section not in the file") << bytes("[A]\r\nx=1\r\n") << "B" << 0 << 1 << 1;
        QTest::newRow("keys before the first header")
            << bytes("k=1\r\nj=2\r\n[A]\r\nx=1\r\n") << "A" << 1 << 3 << 1;
        QTest::newRow("[A=B] ends a section and counts as both")
            << bytes("[A]\r\nx=1\r\n[A=B]\r\ny=2\r\n") << "A" << 1 << 3 << 2;
        QTest::newRow("LF-only file is one line") << bytes("[A]\nx=1\ny=2\n") << "A" << 0 << 1 << 0;
        QTest::newRow("no file") << kNoFile << "A" << 0 << 0 << 0;
    }
    void counts() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(int, numKeys);
        QFETCH(int, totalKeys);
        QFETCH(int, totalSections);
        fx->write(file);
        QCOMPARE(int(ini.GetNumKeys(section)), numKeys);
        QCOMPARE(ini.GetTotalKeys(), totalKeys);
        QCOMPARE(ini.GetTotalSections(), totalSections);
    }

    // Builds a file of one header and n key lines, then another of n [] lines. At 32767 each count
    // matches n, while at 32768 the rows expect 0.
    void countersAre16Bit_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("expected");
        QTest::newRow("32767 fit") << 32767 << 32767;
        QTest::newRow("32768 overflow to 0") << 32768 << 0;
    }
    void countersAre16Bit() {
        QFETCH(int, lines);
        QFETCH(int, expected);
        QByteArray keys = "[A]\r\n", sections;
        for (int i = 0; i < lines; ++i) {
            keys += "k=1\r\n";
            sections += "[]\r\n";
        }
        fx->write(keys);
        QCOMPARE(int(ini.GetNumKeys("A")), expected);
        QCOMPARE(ini.GetTotalKeys(), expected);
        fx->write(sections);
        QCOMPARE(ini.GetTotalSections(), expected);
    }

    // A result of 1 needs an exact header. Then every header of the name in any letter case goes,
    // with all its lines up to the next header, blank and comment lines included, so [Settings]
    // and [SETTINGS] both vanish. Lone CR ends stay lone CR in the lines kept.
    void deleteSection_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<short>("result");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("middle section with its blank line")
            << bytes("[A]\r\nx=1\r\n[Settings]\r\nSetTime=1\r\n;c\r\n\r\n[B]\r\ny=2\r\n")
            << short(1) << bytes("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
        QTest::newRow("last section")
            << bytes("[A]\rx=1\r[Settings]\rK=1") << short(1) << bytes("[A]\rx=1\r");
        QTest::newRow("every section of the name goes")
            << bytes("[Settings]\r\nA=1\r\n[B]\r\n[SETTINGS]\r\nC=1\r\n") << short(1)
            << bytes("[B]\r\n");
        QTest::newRow("header letter case differs")
            << bytes("[settings]\r\nA=1\r\n") << short(0) << bytes("[settings]\r\nA=1\r\n");
        QTest::newRow("no file") << kNoFile << short(0) << kNoFile;
    }
    void deleteSection() {
        QFETCH(QByteArray, before);
        QFETCH(short, result);
        QFETCH(QByteArray, after);
        fx->write(before);
        QCOMPARE(ini.DeleteSection("Settings"), result);
        QCOMPARE(fx->read(), after);
        // After deletion ExistSection gives 0, or the empty result once nothing is left of the
        // file, and SetTime reads as the default.
        QCOMPARE(tri(ini.ExistSection("Settings")), after.isEmpty() ? -1 : 0);
        QCOMPARE(ini.GetKey("Settings", "SetTime", "d"), QStringLiteral("d"));
    }

    // DeleteKey removes the exact key line, while DeleteKeyValue keeps it with an empty value.
    // Given only a prefix, DeleteKey still returns 1 yet removes nothing, and DeleteKeyValue
    // appends Set= after the section's last key. Other letter case returns 0 and changes nothing.
    void deleteKey_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("keepKey");  // DeleteKeyValue rather than DeleteKey
        QTest::addColumn<short>("result");
        QTest::addColumn<QByteArray>("after");
        const QByteArray f = bytes("[Settings]\r\nIsOnTop=True\r\nSetTime=0:15:00\r\n[B]\r\n");
        QTest::newRow("key") << f << "SetTime" << false << short(1)
                             << bytes("[Settings]\r\nIsOnTop=True\r\n[B]\r\n");
        QTest::newRow("value") << f << "SetTime" << true << short(1)
                               << bytes("[Settings]\r\nIsOnTop=True\r\nSetTime=\r\n[B]\r\n");
        QTest::newRow("key by prefix only: nothing removed")
            << f << "Set" << false << short(1) << f;
        QTest::newRow("value by prefix only: empty key added")
            << f << "Set" << true << short(1)
            << bytes("[Settings]\r\nIsOnTop=True\r\nSetTime=0:15:00\r\nSet=\r\n[B]\r\n");
        QTest::newRow("key letter case differs") << f << "settime" << false << short(0) << f;
        QTest::newRow("value letter case differs") << f << "settime" << true << short(0) << f;
        QTest::newRow("key only elsewhere") << bytes("[Settings]\r\n[B]\r\nK=1\r\n") << "K" << false
                                            << short(0) << bytes("[Settings]\r\n[B]\r\nK=1\r\n");
        // Removing K=1 turns the header's lone CR into CR LF, while the last line, \nx, keeps its
        // bytes and gets no end added.
        QTest::newRow("lone CR before, LF line after")
            << bytes("[Settings]\rK=1\r\n\nx") << "K" << false << short(1)
            << bytes("[Settings]\r\n\nx");
        QTest::newRow("no file") << kNoFile << "K" << false << short(0) << kNoFile;
    }
    void deleteKey() {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(bool, keepKey);
        QFETCH(short, result);
        QFETCH(QByteArray, after);
        fx->write(before);
        QCOMPARE(keepKey ? ini.DeleteKeyValue("Settings", key) : ini.DeleteKey("Settings", key),
                 result);
        QCOMPARE(fx->read(), after);
        if (result) QCOMPARE(ini.GetKey("Settings", key, "d"), QStringLiteral("d"));
    }

    // RenameKey returns 0 on success and a code for each refusal: 1 no file, 2 no section of that
    // exact name, 3 no old key, 4 new name already there. A refusal leaves the file as it was. The
    // renamed line moves after the section's last key, before its blank line, with its value
    // trimmed, so A=  1 becomes C=1; a 300-character value keeps only its first 254.
    void renameKey_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<short>("result");
        QTest::addColumn<QByteArray>("after");
        const QByteArray f = bytes("[S]\r\nA=  1 \r\nB=2\r\n\r\n[T]\r\n");
        QTest::newRow("renamed, moved to the section's end, trimmed")
            << f << "S"
            << "A"
            << "C" << short(0) << bytes("[S]\r\nB=2\r\nC=1\r\n\r\n[T]\r\n");
        QTest::newRow("no file") << kNoFile << "S"
                                 << "A"
                                 << "C" << short(1) << kNoFile;
        QTest::newRow("no section") << f << "s"
                                    << "A"
                                    << "C" << short(2) << f;
        QTest::newRow("no old key") << f << "S"
                                    << "X"
                                    << "C" << short(3) << f;
        QTest::newRow("new name there already") << f << "S"
                                                << "A"
                                                << "B" << short(4) << f;
        QTest::newRow("long value loses its tail")
            << (bytes("[S]\r\nA=") + QByteArray(300, 'v') + "\r\n") << "S"
            << "A"
            << "C" << short(0) << (bytes("[S]\r\nC=") + QByteArray(254, 'v') + "\r\n");
    }
    void renameKey() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(short, result);
        QFETCH(QByteArray, after);
        fx->write(before);
        QCOMPARE(ini.RenameKey(section, oldName, newName), result);
        QCOMPARE(fx->read(), after);
    }

    // Only the first exact Old header changes, and every other line keeps its bytes. Each line end
    // becomes CR LF and the last line gets one, while the lone LF inside x=1\n y stays. A
    // byte-order mark stays in front. An existing New, or an old header in other letter case,
    // gives 0 and no change.
    void renameSection_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<short>("result");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("every line kept, ends made CR LF")
            << bytes("; top\r\n\r\n[Old]\rx=1\n y\r\n\r\n[B]\r\ny=2") << short(1)
            << bytes("; top\r\n\r\n[New]\r\nx=1\n y\r\n\r\n[B]\r\ny=2\r\n");
        QTest::newRow("header is the last line")
            << bytes("x=1\r\n[Old]") << short(1) << bytes("x=1\r\n[New]\r\n");
        QTest::newRow("second header of the old name stays")
            << bytes("[Old]\r\n[Old]\r\n") << short(1) << bytes("[New]\r\n[Old]\r\n");
        QTest::newRow("byte-order mark kept")
            << bytes("\xEF\xBB\xBF[Old]\r") << short(1) << bytes("\xEF\xBB\xBF[New]\r\n");
        QTest::newRow("new name there already")
            << bytes("[Old]\r\n[New]\r\n") << short(0) << bytes("[Old]\r\n[New]\r\n");
        QTest::newRow("old header letter case differs")
            << bytes("[old]\r\n") << short(0) << bytes("[old]\r\n");
        QTest::newRow("no file") << kNoFile << short(0) << kNoFile;
    }
    void renameSection() {
        QFETCH(QByteArray, before);
        QFETCH(short, result);
        QFETCH(QByteArray, after);
        fx->write(before);
        QCOMPARE(ini.RenameSection("Old", "New"), result);
        QCOMPARE(fx->read(), after);
        // The rewrite must leave nothing in the folder beside Timer.ini.
        QVERIFY(fx->others().isEmpty());
    }

    // Keys come from section W as Prefs_WinState, Prefs_Left and so on, and with no file nothing
    // changes. A stored state of 2 is applied and no placement is read. An unreadable or
    // out-of-range state keeps the form's own, and in these rows placement is read only when the
    // state that results is 0. An unreadable part keeps its value, and centring uses the form's
    // size from before the stored size is applied.
    void getFormProperties_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("startState");
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<double>>("placement");  // left, top, width, height
        const QList<double> untouched{15, 30, 4000, 3000};
        QTest::newRow("no file: unchanged") << kNoFile << 0 << 0 << untouched;
        QTest::newRow("no keys: centred at its size")
            << bytes("[W]\r\n") << 0 << 0 << QList<double>{7600, 3900, 4000, 3000};
        QTest::newRow("stored placement")
            << bytes(
                   "[W]\r\nPrefs_Left=100\r\nPrefs_Top=200.5\r\nPrefs_Width=5000\r\n"
                   "Prefs_Height=6000\r\n")
            << 0 << 0 << QList<double>{100, 200.5, 5000, 6000};
        QTest::newRow("centring uses the size from before")
            << bytes("[W]\r\nPrefs_Width=10000\r\nPrefs_Height=1000\r\n") << 0 << 0
            << QList<double>{7600, 3900, 10000, 1000};
        QTest::newRow("maximised: no placement read")
            << bytes("[W]\r\nPrefs_WinState=2\r\nPrefs_Left=100\r\n") << 0 << 2 << untouched;
        QTest::newRow("unreadable values leave parts alone")
            << bytes("[W]\r\nPrefs_WinState=x\r\nPrefs_Left=abc\r\nPrefs_Top=9\r\n") << 0 << 0
            << QList<double>{15, 9, 4000, 3000};
        QTest::newRow("unreadable state keeps a minimised window")
            << bytes("[W]\r\nPrefs_WinState=normal\r\n") << 1 << 1 << untouched;
        QTest::newRow("state out of range ignored")
            << bytes("[W]\r\nPrefs_WinState=7\r\n") << 2 << 2 << untouched;
    }
    void getFormProperties() {
        QFETCH(QByteArray, file);
        QFETCH(int, startState);
        QFETCH(int, state);
        QFETCH(QList<double>, placement);
        fx->write(file);
        FakeForm form;
        form.state = startState;
        ini.GetFormProperties(form, "W");
        QCOMPARE(form.state, state);
        QCOMPARE((QList<double>{form.l, form.t, form.w, form.h}), placement);
    }

    // Inside a Hold the file is read once, yet the object's own writes show at once, and after
    // the hold every read is fresh again.
    void aHoldReadsOnceAndSeesItsOwnWrites() {
        {
            // The first read inside the hold records that no file exists, so the outside write
            // stays unseen. SaveKey returns 1 and its value reads at once, and SetTime then reads
            // 0:06:00, so the save took in the file as it stood on disk. After the hold the file
            // is read afresh: the outside rewrite gives 0:07:00 and drops WarnTime.
            const clsINIFunctions::Hold hold(ini);
            QCOMPARE(ini.GetKey("Settings", "SetTime", "none"), QString("none"));  // no file yet
            fx->write("[Settings]\r\nSetTime=0:06:00\r\n");
            QCOMPARE(ini.GetKey("Settings", "SetTime", "none"), QString("none"));
            QCOMPARE(ini.SaveKey("Settings", "WarnTime", "0:01:00"), short(1));
            QCOMPARE(ini.GetKey("Settings", "WarnTime", "none"), QString("0:01:00"));
            QCOMPARE(ini.GetKey("Settings", "SetTime", "none"), QString("0:06:00"));
            fx->write("[Settings]\r\nSetTime=0:07:00\r\n");
        }
        QCOMPARE(ini.GetKey("Settings", "SetTime", "none"), QString("0:07:00"));
        QCOMPARE(ini.GetKey("Settings", "WarnTime", "none"), QString("none"));
    }

    // Keys are written in the order WinState, Left, Width, Top, Height, with numbers in short form
    // such as 1500 and -15.5, and they read back unchanged. For a minimised form only
    // Prefs_WinState is rewritten, so Left stays 1500 though the form now has 99.
    void saveFormProperties() {
        FakeForm form;
        form.l = 1500;
        form.t = -15.5;
        ini.SaveFormProperties(form, "W");
        QCOMPARE(fx->read(), bytes("[W]\r\nPrefs_WinState=0\r\nPrefs_Left=1500\r\n"
                                   "Prefs_Width=4000\r\nPrefs_Top=-15.5\r\nPrefs_Height=3000\r\n"));
        FakeForm back;
        ini.GetFormProperties(back, "W");
        QCOMPARE((QList<double>{back.l, back.t, back.w, back.h}),
                 (QList<double>{1500, -15.5, 4000, 3000}));

        form.state = 1;  // minimised: only the state changes
        form.l = 99;
        ini.SaveFormProperties(form, "W");
        QCOMPARE(fx->read(), bytes("[W]\r\nPrefs_WinState=1\r\nPrefs_Left=1500\r\n"
                                   "Prefs_Width=4000\r\nPrefs_Top=-15.5\r\nPrefs_Height=3000\r\n"));
    }
};

QObject* newTestIniFunctions() {
    return new TestIniFunctions;
}

#include "tst_inifunctions.moc"
