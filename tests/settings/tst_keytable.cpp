/*
 * Holds the program's table of setting keys against the Timer.ini table in the README, and against
 * clsINIFunctions. initTestCase parses the README table once into m_rows. The data-driven slot
 * then finds each key's row by its backticked section and name, requires the rows to follow the
 * program's order, and requires them to agree on the default, form and written cells; another slot
 * rejects rows that match no key. The last slots read each key's default from an empty file, write
 * every key and read it back, and check how a default passed by the caller stands in for
 * BigFontSize.
 */
#include <QFile>
#include <QTest>
#include <vector>

#include "IniFixture.h"
#include "settings/SettingsKeys.h"
#include "settings/clsINIFunctions.h"

using settings::SettingKey;

namespace {

// One row of the README's Timer.ini table, cells as written, markup included.
struct ReadmeRow {
    // Each cell holds its text after trimming, with backticks and asterisks left in. line is the
    // README line number, counted from 1, for use in messages.
    QString section, key, defaultValue, form, written, meaning;
    int line = 0;
};

// Wraps text in backticks, the README's mark for a literal.
QString ticked(const char* text) {
    return u'`' + QString::fromUtf8(text) + u'`';
}

QString keyName(const SettingKey& key) {
    return QStringLiteral("[%1] %2").arg(QString::fromUtf8(key.section),
                                         QString::fromUtf8(key.name));
}

// The README's conventions: a literal in backticks, and words in italics where there is none.
QString defaultCell(const SettingKey& key) {
    // A null default and an empty one get different italic words, so neither can be mistaken for
    // the other or for a literal.
    if (!key.defaultValue) return QStringLiteral("*(fits the screen)*");
    if (!*key.defaultValue) return QStringLiteral("*(empty)*");
    return ticked(key.defaultValue);
}

}  // namespace

// The README's table of Timer.ini keys against the program's own table, and the
// clsINIFunctions calls that take a key from it.
class TestKeyTable : public QObject {
    Q_OBJECT

    std::vector<ReadmeRow> m_rows;

    // Linear search by backticked section and name, giving -1 when there is no match. When a row
    // is repeated, only the first copy is ever returned.
    int rowOf(const SettingKey& key) const {
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].section == ticked(key.section) && m_rows[i].key == ticked(key.name))
                return int(i);
        return -1;
    }

private slots:
    void initTestCase() {
        QFile readme(QStringLiteral(README_PATH));
        QVERIFY2(readme.open(QIODevice::ReadOnly | QIODevice::Text), README_PATH);
        // Splits on LF alone, because Text mode has already turned CRLF into LF on reading.
        const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
        const qsizetype heading = lines.indexOf(QStringLiteral("## Timer.ini"));
        QVERIFY2(heading >= 0, "the README has no \"## Timer.ini\" section");
        qsizetype i = heading + 1;
        while (i < lines.size() && !lines[i].startsWith(u'|') && !lines[i].startsWith(u'#')) ++i;
        QVERIFY2(i < lines.size() && lines[i].startsWith(u'|'), "no table under \"## Timer.ini\"");
        QCOMPARE(lines[i],
                 QStringLiteral("| section | key | default | form | written | what it does |"));
        QVERIFY2(i + 1 < lines.size() && lines[i + 1].startsWith(QStringLiteral("|---")),
                 "the table's header has no rule under it");
        // Table rows run from the line after the rule to the first line that does not start with a
        // pipe.
        for (i += 2; i < lines.size() && lines[i].startsWith(u'|'); ++i) {
            QStringList cells = lines[i].trimmed().split(u'|');
            // A row of six cells split on pipes gives eight pieces, with the outer two empty
            // because the trimmed line starts and ends with a pipe.
            QVERIFY2(cells.size() == 8 && cells.first().isEmpty() && cells.last().isEmpty(),
                     qPrintable(QStringLiteral("README line %1 does not have six cells: %2")
                                    .arg(i + 1)
                                    .arg(lines[i])));
            for (QString& cell : cells) cell = cell.trimmed();
            m_rows.push_back(
                {cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], int(i + 1)});
        }
    }

    // The row name is the key, so a failure says which row of the README is wrong.
    void readmeRowAgrees_data() {
        QTest::addColumn<int>("index");
        const auto all = settings::keys::allKeys();
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(keyName(all[i]))) << int(i);
    }
    void readmeRowAgrees() {
        QFETCH(int, index);
        const auto all = settings::keys::allKeys();
        const SettingKey& key = all[index];
        const int row = rowOf(key);
        if (row < 0) QFAIL(qPrintable(QStringLiteral("the README has no row for ") + keyName(key)));
        // Each key's row must come after the previous key's row, which keeps the README in the
        // program's order. A previous key with no row gives -1 and passes here, leaving its own
        // test row to fail.
        if (index > 0) {
            const SettingKey& before = all[index - 1];
            QVERIFY2(rowOf(before) < row,
                     qPrintable(QStringLiteral("out of order: the README lists %1 after %2")
                                    .arg(keyName(before), keyName(key))));
        }
        const ReadmeRow& r = m_rows[row];
        QCOMPARE(r.defaultValue, defaultCell(key));
        QCOMPARE(r.form, settings::formName(key.form));
        QCOMPARE(r.written, key.written ? QStringLiteral("yes") : QStringLiteral("no"));
        QVERIFY2(!r.meaning.isEmpty(), "the row does not say what the key does");
    }

    // Rows the program has no key for, or that name a key twice.
    void readmeHasNoOtherRows() {
        // Marks each row claimed by some key. A row left unmarked names no key, or repeats one,
        // because rowOf only returns the first match.
        std::vector<int> seen(m_rows.size(), 0);
        for (const SettingKey& key : settings::keys::allKeys())
            if (const int row = rowOf(key); row >= 0) seen[row] = 1;
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            QVERIFY2(seen[i], qPrintable(QStringLiteral("README line %1: [%2] %3 is no key of the "
                                                        "program, or is listed twice")
                                             .arg(m_rows[i].line)
                                             .arg(m_rows[i].section, m_rows[i].key)
                                             .remove(u'`')));
    }

    // Each key reads its table default while absent, and is written and read back under the
    // table's section and name.
    void keysReadAndWriteThroughTheTable() {
        IniFixture fx;
        clsINIFunctions ini;
        ini.setINIfile(fx.path());
        const auto all = settings::keys::allKeys();
        for (const SettingKey& key : all) {
            // A key with no default must read as an empty string while absent.
            const QString fallback =
                key.defaultValue ? QString::fromUtf8(key.defaultValue) : QString();
            const QString read = ini.GetKey(key);
            QVERIFY2(read == fallback, qPrintable(keyName(key) + QStringLiteral(" reads ") + read));
        }
        // The values v0, v1 and so on are all different, so a key written under the wrong section
        // or name shows up as another key's value.
        for (std::size_t i = 0; i < all.size(); ++i)
            QCOMPARE(ini.SaveKey(all[i], QStringLiteral("v%1").arg(i)), short(1));
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QString expected = QStringLiteral("v%1").arg(i);
            // Reads each key both by section and name and through its table entry, so both ways
            // must agree on where the key lives.
            QCOMPARE(ini.GetKey(all[i].section, all[i].name, QStringLiteral("?")), expected);
            QCOMPARE(ini.GetKey(all[i]), expected);
        }
    }

    // The one key whose default is measured where it is read.
    void givenDefaultStandsInForTheMeasuredOne() {
        IniFixture fx;
        clsINIFunctions ini;
        ini.setINIfile(fx.path());
        // With no file, the default passed in is returned. Once the file holds a value under
        // [Hidden], that value is returned instead.
        QCOMPARE(ini.GetKey(settings::keys::BigFontSize, QStringLiteral("72")),
                 QStringLiteral("72"));
        fx.write(bytes("[Hidden]\r\nBigFontSize=40\r\n"));
        QCOMPARE(ini.GetKey(settings::keys::BigFontSize, QStringLiteral("72")),
                 QStringLiteral("40"));
    }
};

// Hands a new TestKeyTable to the caller, which owns it.
QObject* newTestKeyTable() {
    return new TestKeyTable;
}

#include "tst_keytable.moc"
