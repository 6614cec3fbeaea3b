/*
 * Tests clsINIFunctions against files it was never meant for. These include malformed and very
 * large contents, a folder at the file's path, failed saves and the log lines they produce, and a
 * writer killed in the middle of a save. The helpers build contents whose bytes can be predicted.
 * rewriteLoop is the body of a child copy of this test program, which saves in a loop until the
 * parent kills it; the parent then checks that the file is one complete version.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTest>
#include <QThread>
#include <cstdio>

#include "IniFixture.h"
#include "settings/clsINIFunctions.h"
#include "support/LogCapture.h"

namespace {

// The 200 trailing letters change with n: for n = 27 the value is 27: followed by 200 b's. Even an
// eight-digit counter gives 209 bytes, under the 254-byte read cap, so GetKey returns the whole
// value.
QString counterValue(qint64 n) {
    return QString::number(n) + ':' + QString(200, QChar('a' + int(n % 26)));
}

// 4000 lines of 60 letters each add bulk behind the counter line, so a write cut off partway
// leaves a file unlike any whole version.
QByteArray filler() {
    QByteArray f = "[Filler]\r\n";
    for (int i = 0; i < 4000; ++i)
        f += "Line" + QByteArray::number(i) + '=' + QByteArray(60, char('A' + i % 26)) + "\r\n";
    return f;
}

QByteArray wholeFile(qint64 n) {
    return "[Settings]\r\nCounter=" + counterValue(n).toUtf8() + "\r\n" + filler();
}

// The original content with its last line ended, as a writer that appends leaves it.
QByteArray ended(const QByteArray& content) {
    // Follows SaveKey's appending rule shown in the key-access tests. Empty content, a lone
    // byte-order mark and content already ending in CR or LF stay as they are; anything else gets
    // CRLF.
    const bool bomOnly = content == "\xEF\xBB\xBF";
    if (content.isEmpty() || bomOnly || content.endsWith('\r') || content.endsWith('\n'))
        return content;
    return content + "\r\n";
}

QByteArray randomBytes(quint32 seed, int size, const QByteArray& alphabet = {}) {
    // Seeded, so each row gets the same bytes on every run. With an empty alphabet each byte is
    // drawn from all 256 values.
    QRandomGenerator rng(seed);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = alphabet.isEmpty() ? char(rng.bounded(256)) : alphabet[rng.bounded(alphabet.size())];
    return b;
}

}  // namespace

// Rewrites the file until killed: the child side of killedWriterLeavesAWholeFile.
int rewriteLoop(const QString& path, qint64 n) {
    clsINIFunctions ini;
    ini.setINIfile(path);
    const QDeadlineTimer deadline(30000);  // never outlive a parent that went away
    // The first save comes before ready is printed, so when the parent sees that line the file
    // already holds counter n + 1 or later.
    for (bool first = true; !deadline.hasExpired(); first = false) {
        ini.SaveKey("Settings", "Counter", counterValue(++n));
        if (first) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}

class TestRobustness : public QObject {
    Q_OBJECT

private slots:
    // Builds three large contents in one loop: 100,000 numbered keys under one section, identical
    // LF keys with no section, and CR-only section headers.
    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QByteArray manyLines = "[S]\r\n", manyLfLines, manySections;
        for (int i = 0; i < 100000; ++i) {
            manyLines += "k" + QByteArray::number(i) + "=v\r\n";
            manyLfLines += "k=v\n";
            manySections += "[s" + QByteArray::number(i) + "]\r";
        }
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("NUL bytes") << (QByteArray(500, '\0') + bytes("[S\0]\r\nK\0=\0v\r\n\0"));
        QTest::newRow("invalid UTF-8") << bytes(
            "\xC3\x28\xA0\xA1\xE2\x28\xA1\xF0\x28\x8C\xBC\r\n[\xFF]\r\nK=\xC0\xAF\r\n\xF8");
        QTest::newRow("random bytes") << randomBytes(42, 65536);
        QTest::newRow("random INI-like bytes")
            << randomBytes(7, 65536, bytes("[]=;\r\n \tkKsS\0\xC3\xEF\xBB\xBF"));
        QTest::newRow("byte-order mark only") << bytes("\xEF\xBB\xBF");
        QTest::newRow("byte-order mark") << bytes("\xEF\xBB\xBF[S]\r\nK=1\r\n");
        QTest::newRow("CR only") << bytes("[S]\rK=1\r[T]\rJ=2\r");
        QTest::newRow("LF only") << bytes("[S]\nK=1\n[T]\nJ=2\n");
        QTest::newRow("no final line end") << bytes("[S]\r\nK=1");
        QTest::newRow("line of 100,000 characters")
            << (bytes("[S]\r\nK=") + QByteArray(100000, 'x') + "\r\n" + QByteArray(100000, '['));
        QTest::newRow("100,000 lines") << manyLines;
        QTest::newRow("100,000 LF lines") << manyLfLines;
        QTest::newRow("100,000 CR sections") << manySections;
        QTest::newRow("brackets and equals") << bytes("[\r\n]\r\n[]\r\n=\r\n[=]\r\n==\r\n[[]]");
    }
    // Every operation runs on the file; a key written into a new section reads back,
    // and the rest of the file keeps its bytes.
    void hostileFiles() {
        QFETCH(QByteArray, content);
        IniFixture fx;
        fx.write(content);
        clsINIFunctions ini;
        ini.setINIfile(fx.path());

        // The results of these calls are ignored: on hostile content they need only return, and
        // they may change the file, which is why base is read after them.
        ini.GetKey("S", "K", "d");
        ini.ExistSection("S");
        ini.ExistKey("S", "K");
        ini.GetNumKeys("S");
        ini.GetTotalKeys();
        ini.GetTotalSections();
        ini.DeleteKeyValue("S", "K");
        ini.DeleteKey("S", "K");
        ini.RenameKey("S", "J", "K");
        const QByteArray base = fx.read();

        const QString value = QString::fromUtf8("value \u2713");
        ini.SaveKey("Vandrelix", "Probe", value);
        QCOMPARE(ini.GetKey("Vandrelix", "Probe", "d"), value);
        const QByteArray saved = fx.read();
        // A section appended at the end leaves everything before it as it was, apart from a line
        // end added to an unended last line.
        QVERIFY(saved.startsWith(ended(base)));

        // If the deletion reports success, the file must return exactly to the ended base;
        // otherwise it must be left as saved.
        if (ini.DeleteSection("Vandrelix") == 1)
            QCOMPARE(fx.read(), ended(base));
        else
            QCOMPARE(fx.read(), saved);

        ini.SaveKey("Vandrelix", "Probe", value);
        // Renaming is checked only when it reports success. Then the key is found under the new
        // name and no longer under the old one.
        if (ini.RenameSection("Vandrelix", "Renamed") == 1) {
            QCOMPARE(ini.GetKey("Renamed", "Probe", "d"), value);
            QCOMPARE(ini.GetKey("Vandrelix", "Probe", "d"), QStringLiteral("d"));
        }
        ini.DeleteSection("S");
        QVERIFY(fx.others().isEmpty());
    }

    void manyLinesStayCorrect() {
        IniFixture fx;
        QByteArray content = "[S]\r\n";
        for (int i = 0; i < 100000; ++i) content += "k" + QByteArray::number(i) + "=v\r\n";
        fx.write(content + "[T]\r\n");
        clsINIFunctions ini;
        ini.setINIfile(fx.path());
        QCOMPARE(ini.GetKey("S", "k99999", "d"), QStringLiteral("v"));
        QCOMPARE(ini.GetNumKeys("S"), short(0));  // past the 16-bit counter
        ini.SaveKey("S", "new", "1");
        // The new key goes after the last of the 100,000 keys and before [T].
        QCOMPARE(fx.read(), content + "new=1\r\n[T]\r\n");
        QCOMPARE(ini.DeleteKey("S", "k50000"), short(1));
        // Deleting removes only that line. The pattern starts at the preceding line end, so it
        // matches the whole line from its start.
        QCOMPARE(fx.read(), content.replace("\r\nk50000=v\r\n", "\r\n") + "new=1\r\n[T]\r\n");
    }

    void folderAtThePath() {
        IniFixture fx;
        // With a folder at the file's path, each call must return without writing, and the folder
        // must still be a folder afterwards.
        QVERIFY(QDir().mkpath(fx.path()));
        clsINIFunctions ini;
        ini.setINIfile(fx.path());
        QCOMPARE(ini.GetKey("S", "K", "d"), QStringLiteral("d"));
        QCOMPARE(ini.ExistSection("S"), std::optional<bool>(false));
        QVERIFY(!ini.ExistKey("S", "K"));
        QCOMPARE(ini.GetNumKeys("S"), short(0));
        QCOMPARE(ini.GetTotalKeys(), 0);
        QCOMPARE(ini.GetTotalSections(), 0);
        QCOMPARE(ini.DeleteSection("S"), short(0));
        QCOMPARE(ini.DeleteKey("S", "K"), short(0));
        QCOMPARE(ini.DeleteKeyValue("S", "K"), short(0));
        QCOMPARE(ini.RenameKey("S", "K", "J"), short(1));
        QCOMPARE(ini.RenameSection("S", "T"), short(0));
        QCOMPARE(ini.SaveKey("S", "K", "v"), short(0));
        QVERIFY(QFileInfo(fx.path()).isDir());
        QVERIFY(fx.others().isEmpty());
    }

    // A save that fails says why under vandrelix.settings when asked, in QSaveFile's words
    // where it is the one that failed; unasked, nothing prints, as before.
    void failedSaveSaysWhyWhenAsked_data() {
        QTest::addColumn<bool>("parentIsAFile");  // otherwise the path is a folder
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("expected");  // PATH: the path; WHY: QSaveFile's reason
        QTest::newRow("folder at the path")
            << false << "vandrelix.settings=true"
            << QStringList{"vandrelix.settings: cannot read PATH: not a file",
                           "vandrelix.settings: cannot save PATH: it cannot be read"};
        QTest::newRow("parent is a file, warnings asked")
            << true << "vandrelix.settings.warning=true"
            << QStringList{"vandrelix.settings: cannot save PATH: WHY"};
        QTest::newRow("folder at the path, unasked") << false << QString() << QStringList();
        QTest::newRow("parent is a file, unasked") << true << QString() << QStringList();
    }
    void failedSaveSaysWhyWhenAsked() {
        QFETCH(bool, parentIsAFile);
        QFETCH(QString, rules);
        QFETCH(QStringList, expected);
        IniFixture fx;
        QString path = fx.path();
        if (parentIsAFile) {
            fx.write("[S]\r\n");
            path += "/Timer.ini";
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        // A QSaveFile on the same path fails in the same way, so its errorString is the reason
        // that the log line must quote.
        QSaveFile probe(path);
        QVERIFY(!probe.open(QIODevice::WriteOnly));
        // The path is filled in last, so no text inside it is ever taken for the WHY placeholder.
        expected.replaceInStrings("WHY", probe.errorString()).replaceInStrings("PATH", path);
        clsINIFunctions ini;
        ini.setINIfile(path);

        // Rules use Qt's logging-rule form and turn on either the whole category or only its
        // warnings. With no rules, no lines are expected.
        LogCapture log("vandrelix.settings", rules);
        QCOMPARE(ini.SaveKey("S", "K", "v"), short(0));
        QCOMPARE(log.lines(), expected);
    }

    // A writer killed at any moment leaves the old file or the new one, never a mix.
    void killedWriterLeavesAWholeFile() {
        IniFixture fx;
        fx.write(wholeFile(0));
        clsINIFunctions ini;
        ini.setINIfile(fx.path());
        // Fixed seed, so the kill delays of 1 to 39 ms repeat from run to run.
        QRandomGenerator rng(2024);
        QSet<qint64> seen;
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            // Each round starts its counter at round × 1,000,000, so a counter above that proves
            // this round's child saved rather than an earlier one.
            child.start(QCoreApplication::applicationFilePath(),
                        {"--rewrite-loop", fx.path(), QString::number(round * 1000000LL)});
            QVERIFY(child.waitForStarted());
            // Waits for the ready line, so the child has finished at least one save before it is
            // killed.
            QVERIFY(child.waitForReadyRead(30000));
            QThread::msleep(rng.bounded(1, 40));
            child.kill();
            QVERIFY(child.waitForFinished(30000));

            // A null fallback turns a missing key into an empty string, which fails the number
            // parse below.
            const QString counter = ini.GetKey("Settings", "Counter", QString());
            bool ok = false;
            const qint64 n = counter.section(':', 0, 0).toLongLong(&ok);
            QVERIFY2(ok, qPrintable(counter.left(40)));
            QVERIFY(n > round * 1000000LL);
            // The whole file must equal the version for the counter that was found, so a
            // half-written mix of two versions cannot pass.
            QCOMPARE(fx.read(), wholeFile(n));
            seen.insert(n);
        }
        QVERIFY(seen.size() > 1);
    }
};

// Hands a new TestRobustness to the caller, which owns it.
QObject* newTestRobustness() {
    return new TestRobustness;
}

#include "tst_robustness.moc"
