/*
 * Drives GetKey and SaveKey of clsINIFunctions through data-driven QTest tables. Each getKey row
 * writes raw file bytes into an IniFixture, points a fresh clsINIFunctions at it and compares the
 * string read back. Each saveKey row compares the file's exact bytes after one save. The rows pin
 * down the reading rules (letter case, blanks, quotes, line ends, byte-order mark, a 254-byte cap)
 * and the editing rules (in-place replacement, appending keys and sections, CRLF on written
 * lines). Further slots check a round trip of many keys through one object, and that a save into a
 * place that cannot be written fails without changing what is there.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "IniFixture.h"
#include "settings/clsINIFunctions.h"

// GetKey and SaveKey: the settings file as the program reads and writes it.
class TestKeyAccess : public QObject {
    Q_OBJECT

private slots:
    // Columns are the raw file bytes, the section, the key, the fallback handed to GetKey and the
    // string GetKey must return. Wherever a row means to prove the file was read, its fallback
    // differs from the expected value.
    void getKey_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");

        // Shared by the first rows: one section holding two keys, so a missing key and a missing
        // section can be told apart from a present one.
        const QByteArray settings = bytes("[Settings]\r\nSetTime=0:30:00\r\nIsOnTop=False\r\n");
        QTest::newRow("no file") << kNoFile << "Settings"
                                 << "SetTime"
                                 << "0:15:00"
                                 << "0:15:00";
        QTest::newRow("present") << settings << "Settings"
                                 << "IsOnTop"
                                 << "True"
                                 << "False";
        QTest::newRow("missing key") << settings << "Settings"
                                     << "IsSilent"
                                     << "False"
                                     << "False";
        QTest::newRow("missing section") << settings << "Hidden"
                                         << "SetTime"
                                         << "x"
                                         << "x";
        // An empty or all-blank value counts as absent, so the fallback comes back rather than an
        // empty string.
        QTest::newRow("empty value gives default")
            << bytes("[Settings]\r\nSetTime=\r\n") << "Settings"
            << "SetTime"
            << "0:15:00"
            << "0:15:00";
        QTest::newRow("blank value gives default")
            << bytes("[Settings]\r\nSetTime=   \r\n") << "Settings"
            << "SetTime"
            << "d"
            << "d";
        // Section and key names match without regard to letter case.
        QTest::newRow("letter case ignored")
            << bytes("[settings]\r\nsettime=0:30:00\r\n") << "Settings"
            << "SetTime"
            << "d"
            << "0:30:00";
        QTest::newRow("blanks trimmed")
            << bytes("[Settings]\r\nPopMessage=  \t Time is up \t \r\n") << "Settings"
            << "PopMessage"
            << "d"
            << "Time is up";
        QTest::newRow("double quotes dropped")
            << bytes("[Settings]\r\nPopMessage=\"Time is up\"\r\n") << "Settings"
            << "PopMessage"
            << "d"
            << "Time is up";
        // Order of steps: the outer blanks and tab are trimmed first, which brings the quotes to
        // the ends, and only then is the pair removed. Blanks inside the pair stay, as the next
        // row shows.
        QTest::newRow("blanks trimmed before the quotes go")
            << bytes("[S]\r\nK=  \"a b\"\t \r\n") << "S"
            << "K"
            << "d"
            << "a b";
        QTest::newRow("blanks inside the quotes kept") << bytes("[S]\r\nK=\" a \"\r\n") << "S"
                                                       << "K"
                                                       << "d"
                                                       << " a ";
        // Quotes are removed only as a matched pair at both ends. A lone quote at either end, a
        // single quote mark or quotes in the middle are returned as written.
        QTest::newRow("opening quote alone") << bytes("[S]\r\nK=\"Time is up\r\n") << "S"
                                             << "K"
                                             << "d"
                                             << "\"Time is up";
        QTest::newRow("closing quote alone") << bytes("[S]\r\nK=Time is up\"\r\n") << "S"
                                             << "K"
                                             << "d"
                                             << "Time is up\"";
        QTest::newRow("a single quote mark") << bytes("[S]\r\nK=\"\r\n") << "S"
                                             << "K"
                                             << "d"
                                             << "\"";
        QTest::newRow("quotes only inside") << bytes("[S]\r\nK=Time \"is\" up\r\n") << "S"
                                            << "K"
                                            << "d"
                                            << "Time \"is\" up";
        // Only the outermost pair is removed, so ""a"" becomes "a", not a.
        QTest::newRow("one pair of quotes dropped") << bytes("[S]\r\nK=\"\"a\"\"\r\n") << "S"
                                                    << "K"
                                                    << "d"
                                                    << "\"a\"";
        QTest::newRow("single quotes stay") << bytes("[S]\r\nK='Time is up'\r\n") << "S"
                                            << "K"
                                            << "d"
                                            << "'Time is up'";
        // Removing the pair leaves an empty value, which then counts as absent, like the
        // empty-value row above.
        QTest::newRow("empty quotes give default") << bytes("[S]\r\nK=\"\"\r\n") << "S"
                                                   << "K"
                                                   << "d"
                                                   << "d";
        QTest::newRow("blanks around names")
            << bytes("  [ Settings ]  \r\n  SetTime  = 1:00:00\r\n") << "Settings"
            << "SetTime"
            << "d"
            << "1:00:00";
        // Only the first equals sign separates key from value, so the value keeps any later ones.
        QTest::newRow("first = splits") << bytes("[S]\r\nK=a=b\r\n") << "S"
                                        << "K"
                                        << "d"
                                        << "a=b";
        // A lone LF, a lone CR or a mix of them all end a line. In each of these rows the key also
        // sits in an earlier section with another value, so getting 2 shows that only [S] was
        // searched.
        QTest::newRow("LF ends") << bytes("[A]\nK=1\n[S]\nK=2\n") << "S"
                                 << "K"
                                 << "d"
                                 << "2";
        QTest::newRow("CR ends") << bytes("[A]\rK=1\r[S]\rK=2\r") << "S"
                                 << "K"
                                 << "d"
                                 << "2";
        QTest::newRow("mixed ends, no final end") << bytes("[A]\nK=1\r\n[S]\rX=0\nK=2") << "S"
                                                  << "K"
                                                  << "d"
                                                  << "2";
        // A key belongs to the nearest section header above it. A key above every header or under
        // another section does not count, and a line starting with a semicolon is not a key.
        QTest::newRow("key only in another section") << bytes("[A]\r\nK=1\r\n[S]\r\nX=2\r\n") << "S"
                                                     << "K"
                                                     << "d"
                                                     << "d";
        QTest::newRow("key before any section") << bytes("K=1\r\n[S]\r\n") << "S"
                                                << "K"
                                                << "d"
                                                << "d";
        QTest::newRow("comment line") << bytes("[S]\r\n;K=1\r\n") << "S"
                                      << "K"
                                      << "d"
                                      << "d";
        // A leading UTF-8 byte-order mark is passed over, so the first header still matches.
        QTest::newRow("byte-order mark") << bytes("\xEF\xBB\xBF[S]\r\nK=1\r\n") << "S"
                                         << "K"
                                         << "d"
                                         << "1";
        // Values are decoded as UTF-8.
        QTest::newRow("UTF-8 value")
            << bytes("[S]\r\nK=Zeit ist um \xE2\x80\x93 \xE2\x9C\x93\r\n") << "S"
            << "K"
            << "d" << QString::fromUtf8("Zeit ist um \u2013 \u2713");
        // Unreadable bytes on other lines do not stop the key from being found.
        QTest::newRow("invalid UTF-8 and NUL elsewhere")
            << bytes("\xFF\xFE\x00\x80junk\r\n[S]\r\nK=ok\r\nJ=\xC3\x28\r\n") << "S"
            << "K"
            << "d"
            << "ok";
        // A NUL byte ends the value: ab, NUL, cd reads as ab.
        QTest::newRow("NUL inside the value ends it") << bytes(
                                                             "[S]\r\nK=ab\x00"
                                                             "cd\r\n")
                                                      << "S"
                                                      << "K"
                                                      << "d"
                                                      << "ab";

        // The cap is counted in UTF-8 bytes of the value: 300 a's read back as 254.
        const QByteArray a300(300, 'a');
        QTest::newRow("long value cut to 254") << (bytes("[S]\r\nK=") + a300 + "\r\n") << "S"
                                               << "K"
                                               << "d" << QString(254, QLatin1Char('a'));
        // 253 a's plus a two-byte character make 255 bytes. Cutting at 254 would leave half a
        // character, so the whole character goes and 253 a's remain.
        QTest::newRow("cut never splits a two-byte character")
            << (bytes("[S]\r\nK=") + QByteArray(253, 'a') + "\xC3\xA9" + "\r\n") << "S"
            << "K"
            << "d" << QString(253, QLatin1Char('a'));
        // 100 three-byte characters are 300 bytes. 254 / 3 is 84 with 2 left over, so 84 whole
        // characters (252 bytes) are kept.
        QTest::newRow("cut never splits a three-byte character")
            << (bytes("[S]\r\nK=") + QString(100, QChar(0x20AC)).toUtf8() + "\r\n") << "S"
            << "K"
            << "d" << QString(84, QChar(0x20AC));
        // Quotes are removed before the cap applies, so all 254 bytes of the result are a's.
        QTest::newRow("quoted long value cut after the quotes go")
            << (bytes("[S]\r\nK=\"") + a300 + "\"\r\n") << "S"
            << "K"
            << "d" << QString(254, QLatin1Char('a'));
        // A fallback returned for a missing key is capped like a read value, but the fallback
        // returned for an empty value is left whole, as the next row shows.
        QTest::newRow("long default of a missing key is cut")
            << bytes("[S]\r\n") << "S"
            << "K" << QString(a300) << QString(254, QLatin1Char('a'));
        QTest::newRow("long default of an empty key is whole")
            << bytes("[S]\r\nK=\r\n") << "S"
            << "K" << QString(a300) << QString(a300);
    }
    // Each row gets its own fixture and its own object, so nothing carries over from an earlier
    // row.
    void getKey() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        IniFixture fx;
        fx.write(file);
        clsINIFunctions ini;
        ini.setINIfile(fx.path());
        QCOMPARE(ini.GetKey(section, key, fallback), expected);
    }

    // Columns are the file's bytes before the call, the section, key and value saved, and the
    // exact bytes expected afterwards.
    void saveKey_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("creates the file")
            << kNoFile << "Settings"
            << "SetTime"
            << "0:15:00" << bytes("[Settings]\r\nSetTime=0:15:00\r\n");
        // Only the changed line is rewritten, and it gets a CRLF end even in an LF file. The
        // comment line, the other lines and the unended last line keep their bytes.
        QTest::newRow("replaces in place, other lines untouched")
            << bytes("; mine\n[Settings]\nIsOnTop=True\nSetTime=0:15:00\n[Hidden]\nX=1")
            << "Settings"
            << "SetTime"
            << "0:30:00"
            << bytes("; mine\n[Settings]\nIsOnTop=True\nSetTime=0:30:00\r\n[Hidden]\nX=1");
        // A matched key keeps the file's letter case in its name and section, but loses the blanks
        // around the name and around the equals sign.
        QTest::newRow("keeps the file's spelling of the key")
            << bytes("[settings]\r\n  settime = 1:00:00\r\n") << "Settings"
            << "SetTime"
            << "0:30:00" << bytes("[settings]\r\nsettime=0:30:00\r\n");
        // A new key goes right after the section's last key line, ahead of the blank line before
        // the next header.
        QTest::newRow("adds a key after the section's last line")
            << bytes("[Settings]\r\nA=1\r\n\r\n[Hidden]\r\n") << "Settings"
            << "B"
            << "2" << bytes("[Settings]\r\nA=1\r\nB=2\r\n\r\n[Hidden]\r\n");
        QTest::newRow("adds a key to a section without keys")
            << bytes("[Settings]\r\n[Hidden]\r\n") << "Settings"
            << "B"
            << "2" << bytes("[Settings]\r\nB=2\r\n[Hidden]\r\n");
        // An unended last line is given CRLF before the new line is added after it.
        QTest::newRow("adds a key after an unended last line")
            << bytes("[Settings]\r\nA=1") << "Settings"
            << "B"
            << "2" << bytes("[Settings]\r\nA=1\r\nB=2\r\n");
        // A missing section is appended at the end of the file together with its key, after the
        // last line has been given an end.
        QTest::newRow("adds a section at the end")
            << bytes("[Hidden]\nX=1") << "Settings"
            << "B"
            << "2" << bytes("[Hidden]\nX=1\r\n[Settings]\r\nB=2\r\n");
        // Only the rewritten line becomes CRLF; the other CR-only line ends stay.
        QTest::newRow("CR-only file") << bytes("[S]\rA=1\rB=2\r") << "S"
                                      << "A"
                                      << "3" << bytes("[S]\rA=3\r\nB=2\r");
        QTest::newRow("empty value kept as Key=") << bytes("[S]\r\nA=1\r\n") << "S"
                                                  << "A"
                                                  << "" << bytes("[S]\r\nA=\r\n");
        // Lines the call does not touch keep their raw bytes, even when they are not valid text.
        QTest::newRow("bytes of other lines survive")
            << bytes("\xFF\xFE\x00\x80\r\n[S]\r\nA=1\r\nJ=\xC3\x28\r") << "S"
            << "A"
            << "2" << bytes("\xFF\xFE\x00\x80\r\n[S]\r\nA=2\r\nJ=\xC3\x28\r");
        QTest::newRow("byte-order mark kept") << bytes("\xEF\xBB\xBF[S]\r\nA=1\r\n") << "S"
                                              << "A"
                                              << "2" << bytes("\xEF\xBB\xBF[S]\r\nA=2\r\n");
        // A file holding only a byte-order mark keeps it, and the new section follows it directly
        // with no line end between them.
        QTest::newRow("byte-order mark alone") << bytes("\xEF\xBB\xBF") << "S"
                                               << "A"
                                               << "2" << bytes("\xEF\xBB\xBF[S]\r\nA=2\r\n");
        QTest::newRow("UTF-8 value")
            << kNoFile << "S"
            << "A" << QString::fromUtf8("\u2713 done") << bytes("[S]\r\nA=\xE2\x9C\x93 done\r\n");
        // SaveKey writes quotes as given, while GetKey drops an outer pair, so this value would
        // read back without its quotes.
        QTest::newRow("quotes written as given")
            << kNoFile << "S"
            << "A"
            << "\"quoted\"" << bytes("[S]\r\nA=\"quoted\"\r\n");
        // A value holding line ends is cut at the first one, so a save cannot slip new sections or
        // keys into the file.
        QTest::newRow("a value cannot add lines")
            << kNoFile << "S"
            << "A"
            << "one\r\n[Hidden]\nB=2" << bytes("[S]\r\nA=one\r\n");
    }
    // SaveKey must return 1, the file must match byte for byte, and the fixture's others() must be
    // empty, with its entries printed if it is not.
    void saveKey() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        IniFixture fx;
        fx.write(before);
        clsINIFunctions ini;
        ini.setINIfile(fx.path());
        QCOMPARE(ini.SaveKey(section, key, value), short(1));
        QCOMPARE(fx.read(), after);
        QVERIFY2(fx.others().isEmpty(), qPrintable(fx.others().join(' ')));
    }

    // Every key of the program's table written and read back through one object.
    void savedKeysReadBack() {
        IniFixture fx;
        clsINIFunctions ini;
        ini.setINIfile(fx.path());
        // The values include a negative fraction and inner blanks, and all must come back
        // unchanged because none has outer blanks or quotes.
        const QList<QPair<QString, QString>> keys = {
            {"SetTime", "0:45:00"},     {"IsOnTop", "False"},      {"IsFullScreen", "True"},
            {"PopMessage", "Stop now"}, {"TimesUpMessage", "END"}, {"PausedMessage", "-P-"},
            {"WarnTime", "0:02:00"},    {"Left", "1500"},          {"PrefTop", "-15.5"}};
        for (const auto& [k, v] : keys) ini.SaveKey("Settings", k, v);
        // A second save of SetTime must replace its line rather than add one. The count of the
        // name in the file afterwards proves there is only one such line.
        ini.SaveKey("Settings", "SetTime", "1:00:00");
        for (const auto& [k, v] : keys)
            QCOMPARE(ini.GetKey("Settings", k, "?"), k == "SetTime" ? "1:00:00" : v);
        QCOMPARE(fx.read().count("SetTime"), 1);
    }

    // A regular file standing in for the folder makes both writing and reading fail. SaveKey
    // returns 0, GetKey falls back, and the blocking file stays a file.
    void folderThatCannotBeWritten() {
        IniFixture fx;
        // A regular file standing where the folder should be: nothing can be created in it.
        const QString blocker = fx.folder() + "/blocker";
        QFile b(blocker);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        clsINIFunctions ini;
        ini.setINIfile(blocker + "/Timer.ini");
        QCOMPARE(ini.SaveKey("S", "K", "v"), short(0));
        QCOMPARE(ini.GetKey("S", "K", "d"), QStringLiteral("d"));
        QVERIFY(QFileInfo(blocker).isFile());

        // An existing file in a read-only folder keeps its content (not testable as root).
        fx.write(bytes("[S]\r\nK=old\r\n"));
        // Takes write permission off the folder. The probe file then tells whether this user can
        // still create files there, as root can.
        QFile::setPermissions(fx.folder(), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(fx.folder() + "/probe");
        const bool folderWritable = probe.open(QIODevice::WriteOnly);
        // The save and the section deletion are only tried when the probe failed, so the old
        // content can be compared afterwards.
        if (!folderWritable) {
            ini.setINIfile(fx.path());
            ini.SaveKey("S", "K", "new");
            ini.DeleteSection("S");
        }
        // Write permission is restored before the skip or the comparison can end the slot, so the
        // folder is writable again whatever happens next.
        QFile::setPermissions(fx.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (folderWritable) QSKIP("this user can write into a read-only folder");
        QCOMPARE(fx.read(), bytes("[S]\r\nK=old\r\n"));
    }
};

// Hands a new TestKeyAccess to the caller, which owns it.
QObject* newTestKeyAccess() {
    return new TestKeyAccess;
}

#include "tst_keyaccess.moc"
