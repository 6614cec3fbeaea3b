// Which language the texts are shown in: the setting's when it names English or a shipped
// translation, else the first of the user's languages that does.
#include "forms/Language.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // An empty pick means English. The rows show that C and POSIX count as no language,
    // de_AT.UTF-8 reduces to de, and English earlier in the list wins over a translation listed
    // later. Unshipped entries are skipped, and pt-PT falls to pt_BR. A shipped setting beats the
    // system list, an unshipped one falls back to it, and the setting's case is normalised (PT_br
    // gives pt_BR).
    void picksTheLanguage_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("picked");
        // Splits on spaces and drops empty parts, so "de-DE de" gives two entries.
        const auto list = [](const char* codes) {
            return QString::fromLatin1(codes).split(u' ', Qt::SkipEmptyParts);
        };
        QTest::newRow("nothing asked: English") << "" << QStringList() << "";
        QTest::newRow("C locale") << "" << list("C") << "";
        QTest::newRow("POSIX locale") << "" << list("POSIX") << "";
        QTest::newRow("system German") << "" << list("de-DE de") << "de";
        QTest::newRow("system German, locale form") << "" << list("de_AT.UTF-8") << "de";
        QTest::newRow("English before German") << "" << list("en-GB de") << "";
        QTest::newRow("unshipped, then French") << "" << list("sv fr-CA") << "fr";
        QTest::newRow("nothing shipped asked") << "" << list("sv fi") << "";
        QTest::newRow("Portuguese takes Brazil's") << "" << list("pt-PT") << "pt_BR";
        QTest::newRow("Brazil exactly") << "" << list("pt-BR") << "pt_BR";
        QTest::newRow("setting over system") << "ja" << list("de") << "ja";
        QTest::newRow("setting English over system") << "en" << list("de") << "";
        QTest::newRow("setting in other case") << "PT_br" << list("de") << "pt_BR";
        QTest::newRow("unshipped setting: system") << "sv" << list("nl") << "nl";
    }
    void picksTheLanguage() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, preferred);
        QFETCH(QString, picked);
        // The shipped list has no English entry, since English is the empty result.
        const QStringList shipped = {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR"};
        QCOMPARE(forms::pickLanguage(chosen, preferred, shipped), picked);
    }

    // English, decided without the list of translations, only where the list could not matter.
    void englishWhateverShipped_data() {
        // An empty preferred entry does not decide anything, and a setting such as sv gives false
        // because it could be one of the shipped translations.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<bool>("english");
        QTest::newRow("nothing asked") << "" << QStringList() << true;
        QTest::newRow("C locale") << "" << QStringList{"C"} << true;
        QTest::newRow("English first") << "" << QStringList{"en-GB", "de"} << true;
        QTest::newRow("setting English") << "en_US" << QStringList{"de"} << true;
        QTest::newRow("German first") << "" << QStringList{"de-DE", "en"} << false;
        QTest::newRow("empty entry, then German") << "" << QStringList{"", "de"} << false;
        QTest::newRow("setting Swedish, maybe shipped") << "sv" << QStringList{"en"} << false;
    }
    void englishWhateverShipped() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, preferred);
        QFETCH(bool, english);
        QCOMPARE(forms::englishWhateverShipped(chosen, preferred), english);
        if (!english) return;
        // Where English is claimed, pickLanguage must agree both with no translations and with a
        // list that includes de, en_GB, sv and even C.
        for (const QStringList& shipped : {QStringList(), QStringList{"de", "en_GB", "sv", "C"}})
            QCOMPARE(forms::pickLanguage(chosen, preferred, shipped), QString());
    }

    // Only .qm files with the prog prefix count, and the code is what follows "prog_", so
    // prog_pt_BR.qm gives pt_BR. The .ts file and the other prefix are ignored.
    void findsTheShippedTranslations() {
        // QTemporaryDir removes the folder and its files when it goes out of scope.
        const QTemporaryDir folder;
        for (const char* name : {"prog_de.qm", "prog_pt_BR.qm", "prog_fr.ts", "other_it.qm"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            // Opening for writing creates an empty file; only the names matter here.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Sorted before comparing, so the order in which the files are listed does not matter.
        QStringList codes = forms::shippedLanguages(folder.path(), QStringLiteral("prog"));
        codes.sort();
        QCOMPARE(codes, QStringList({"de", "pt_BR"}));
    }
};

QObject* newTestLanguage() {
    return new TestLanguage;
}

#include "tst_language.moc"
