// The translation files as shipped: every entry translated, its placeholders and accelerator
// kept; and the launcher and the software centre's entry carry each language.
#include "l10n/Shipped.h"
#include "l10n/TsFile.h"

#include <QFile>
#include <QTest>

// Checks each shipped language's translation file, launcher entry and software-centre entry. Every
// data function fills its rows from l10n::addLanguageRows, and each test reads the language from
// the row's "code" column.
class TestTsFiles : public QObject {
    Q_OBJECT

private slots:
    void everyEntryIsTranslatedFaithfully_data() { l10n::addLanguageRows(); }
    void everyEntryIsTranslatedFaithfully() {
        QFETCH(QString, code);
        // readTsFile reports failure through a non-empty error string rather than by throwing, so
        // that string is checked first and shown as the failure message.
        const TsFile ts = readTsFile(l10n::tsPath(code));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        // The file must declare the language of its row, so a file copied from another language
        // fails here even when all its entries are filled.
        QCOMPARE(ts.language, code);
        QVERIFY(!ts.messages.isEmpty());
        for (const TsMessage& m : ts.messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + u'"';
            // A message only counts as finished when it has no type at all; the failure message
            // names whatever type the file gave it.
            QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + m.type));
            // The translation is trimmed first, so a translation made only of blanks counts as
            // missing.
            QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(where + " has no translation"));
            // placeholdersOf returns each placeholder once and in sorted order ("%2 of %1, %2"
            // gives {"%1", "%2"}), so a translation may reorder or repeat its arguments and still
            // pass.
            QVERIFY2(placeholdersOf(m.translation) == placeholdersOf(m.source),
                     qPrintable(where + " loses or adds a placeholder: " + m.translation));
            // Only the number of accelerators is compared, so a translation may put its
            // accelerator on a different letter.
            QVERIFY2(acceleratorsOf(m.translation).size() == acceleratorsOf(m.source).size(),
                     qPrintable(where + " loses or adds an accelerator: " + m.translation));
            // Blanks that pad a caption in English pad it in every language.
            QVERIFY2(m.translation.startsWith(u' ') == m.source.startsWith(u' ') &&
                         m.translation.endsWith(u' ') == m.source.endsWith(u' '),
                     qPrintable(where + " loses or adds padding: \"" + m.translation + u'"'));
        }
    }

    void checksReadWhatTheyCheck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("placeholders");
        QTest::addColumn<QString>("accelerators");
        QTest::newRow("none") << "Sticky" << QStringList() << "";
        QTest::newRow("accelerator") << "&Save" << QStringList() << "s";
        QTest::newRow("escaped ampersand") << "Q&&A" << QStringList() << "";
        QTest::newRow("both") << "Caution at %1 &now" << QStringList({"%1"}) << "n";
        QTest::newRow("repeated, unordered") << "%2 of %1, %2" << QStringList({"%1", "%2"}) << "";
        // "100 %" shows that a percent sign followed by a blank is not a placeholder, while the
        // numerus form %n is one.
        QTest::newRow("numerus, percent sign") << "%n left, 100 %" << QStringList({"%n"}) << "";
    }
    void checksReadWhatTheyCheck() {
        QFETCH(QString, text);
        QFETCH(QStringList, placeholders);
        QFETCH(QString, accelerators);
        QCOMPARE(placeholdersOf(text), placeholders);
        QCOMPARE(acceleratorsOf(text), accelerators);
    }

    void launcherAndSoftwareCentreCarryEveryLanguage_data() { l10n::addLanguageRows(); }
    void launcherAndSoftwareCentreCarryEveryLanguage() {
        QFETCH(QString, code);
        // SOURCE_DIR is expanded at compile time, so the test reads the .in templates in the
        // source tree, not installed files.
        QFile launcher(QStringLiteral(SOURCE_DIR "/resources/app/vandrelix-timer.desktop.in"));
        QVERIFY(launcher.open(QIODevice::ReadOnly));
        const QString desktop = QString::fromUtf8(launcher.readAll());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            // The leading newline makes the match start a line, so "Name[xx]=" cannot be satisfied
            // by "GenericName[xx]=". As a result, every localized key must follow a newline.
            const QString line = QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), code);
            QVERIFY2(desktop.contains(line), qPrintable(line.mid(1) + " is missing"));
        }
        QFile metainfo(QStringLiteral(SOURCE_DIR "/resources/package/metainfo.xml.in"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        // The metainfo file writes languages with a hyphen, so a code such as "pt_BR" is searched
        // for as xml:lang="pt-BR".
        const QString lang =
            QStringLiteral("xml:lang=\"%1\"").arg(QString(code).replace(u'_', u'-'));
        // The trailing blank in each element name means a match needs an attribute, so a bare
        // "<p>" paragraph never counts as translated.
        for (const char* element : {"<summary ", "<p ", "<caption "})
            QVERIFY2(xml.count(QLatin1String(element) + lang) >= 1,
                     qPrintable(QLatin1String(element) + lang + " is missing"));
        // Each untranslated "<p>" paragraph needs exactly one counterpart in this language. Counts
        // are compared, so a surplus fails as well as a gap.
        QCOMPARE(xml.count(QStringLiteral("<p ") + lang), xml.count(QStringLiteral("<p>")));
    }
};

QObject* newTestTsFiles() {
    return new TestTsFiles;
}

#include "tst_tsfiles.moc"
