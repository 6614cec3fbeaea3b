// The program in the language its user picks, read as a user and a screen reader read it:
// started with LANGUAGE=de, the menu's entries and the console's labels, check boxes and
// buttons, read over the accessibility bus, are the German of translations/vandrelix-timer_de.ts,
// and so is what --help prints; [Settings] Language in Timer.ini wins over the user's
// languages; with no language asked for, every text is the English source. A text whose
// German is not finished yet is left out, since the program shows it in English until it is;
// a test with nothing finished to compare skips.
#include "AccessReader.h"
#include "Desktop.h"
#include "Invocation.h"
#include "l10n/TsFile.h"
#include "remote/CommandLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcessEnvironment>
#include <QSet>
#include <QTest>
#include <optional>

namespace {

// The menu's top level, in its order, as the source writes it (context "Main").
const QStringList MenuEntries = {
    "Always on top",           "Full Screen mode", "Sticky",     "Shhhhh!",
    "Count past zero",         "Signals",          "Strip size", "Control Panel",
    "Count to a time of day…", "Agenda",           "Exit"};

// Texts of the console (context "Prefs") and the role a reader finds each under.
struct ConsoleText {
    const char* role;
    const char* source;
};
const ConsoleText ConsoleTexts[] = {
    {"dialog", " Timer Console"},
    {"check box", "Sound Warning At"},
    {"check box", "Popup message at times-up:"},
    {"push button", "&Save"},
    {"push button", "&Cancel"},
    {"label", "Pause message:"},
    {"label", "Time's up message:"},
    {"label", "Hours"},
    {"label", "Minutes"},
    {"label", "Seconds"},
};

// A text as its widget's accessible name reads it: without the "&" that marks an accelerator
// ("&&" is a plain "&").
QString shownAs(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// The user's language over the C locale, or none when empty, as Qt reads the environment.
QProcessEnvironment inLanguage(const QString& language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANG", "C");
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    if (language.isEmpty())
        environment.remove("LANGUAGE");
    else
        environment.insert("LANGUAGE", language);
    return environment;
}

QString key(const QString& context, const QString& source) {
    return context + u'\x04' + source;
}

}  // namespace

class LanguageEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;
    PrivateBus bus;
    AccessBus access;
    Reader reader;
    Node app;

    QSet<QString> m_sources;           // every text the German file holds
    QHash<QString, QString> m_german;  // the finished ones, to their German
    QStringList m_helpSources;         // the texts of --help (context "CommandLine")

    std::optional<QString> german(const QString& context, const QString& source) const {
        const auto found = m_german.constFind(key(context, source));
        return found == m_german.cend() ? std::nullopt : std::optional<QString>(*found);
    }

    int finishedMenuEntries() const {
        int n = 0;
        for (const QString& entry : MenuEntries) n += german("Main", entry) ? 1 : 0;
        return n;
    }

    // Starts the program with those settings in that language of the user's and finds it on
    // the accessibility bus.
    bool start(const QString& userLanguage, const QByteArray& settings) {
        desktop.program.setProcessEnvironment(inLanguage(userLanguage));
        return desktop.start("[Settings]\r\nIsSilent=True\r\n" + settings) &&
               QTest::qWaitFor(
                   [&] {
                       return !(app = reader.application(desktop.program.processId())).isNull();
                   },
                   30000);
    }

    // Opens the menu with Shift+F10 and gives its top level's entries as a reader hears them,
    // moving down to the first: the bridge names a pop-up menu only by its entry with the
    // focus. The menu stays open, the first entry chosen.
    QStringList openMenu() {
        const int before = desktop.programWindows().size();
        xdotool({"windowactivate", "--sync", desktop.windowId});
        xdotool({"key", "shift+F10"});
        if (!QTest::qWaitFor([&] { return desktop.programWindows().size() > before; }, 10000))
            return {"no menu"};
        xdotool({"key", "Down"});
        Node entry;
        if (!QTest::qWaitFor(
                [&] {
                    entry = reader.focused();
                    return entry.service == app.service && reader.role(entry) == "menu item";
                },
                10000))
            return {"no entry took the focus"};
        QStringList entries;
        for (const Node& n : reader.children(reader.parent(entry)))
            if (reader.role(n) != "separator") entries << reader.name(n);
        return entries;
    }

    // Every entry whose German is finished reads as that German, in its place.
    void compareGermanMenu(const QStringList& shown) {
        QCOMPARE(shown.size(), MenuEntries.size());
        for (qsizetype i = 0; i < MenuEntries.size(); ++i)
            if (const auto text = german("Main", MenuEntries[i]))
                QVERIFY2(shown[i] == shownAs(*text),
                         qPrintable(shown.join(" | ") + " holds no " + shownAs(*text)));
    }

    Node console() {
        for (const Node& n : reader.children(app))
            if (reader.role(n) == "dialog") return n;
        return {};
    }

    // What --help prints with this environment, from a folder with no Timer.ini, so that no
    // setting picks the language.
    Outcome help(const QProcessEnvironment& environment) {
        QFile::remove(desktop.filePath("Timer.ini"));
        return runToEnd(desktop.filePath(PROGRAM_NAME), {"--help"}, environment);
    }

private slots:
    void initTestCase() {
        const TsFile ts = readTsFile(GERMAN_TS);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, "de");
        for (const TsMessage& m : ts.messages) {
            if (m.type == "obsolete" || m.type == "vanished") continue;
            m_sources << key(m.context, m.source);
            if (m.type.isEmpty() && !m.translation.isEmpty())
                m_german.insert(key(m.context, m.source), m.translation);
        }
        // A text renamed in the program would otherwise never be compared again.
        for (const QString& entry : MenuEntries)
            QVERIFY2(m_sources.contains(key("Main", entry)), qPrintable(entry));
        for (const ConsoleText& text : ConsoleTexts)
            QVERIFY2(m_sources.contains(key("Prefs", text.source)), text.source);

        // The help's texts are those of the command line's that the English help holds.
        const QString englishHelp = remote::helpText().simplified();
        for (const TsMessage& m : ts.messages)
            if (m.context == "CommandLine" && m_sources.contains(key(m.context, m.source)) &&
                englishHelp.contains(m.source.simplified()))
                m_helpSources << m.source;
        QVERIFY(!m_helpSources.isEmpty());

        const QByteArray address = bus.start();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QString why;
        QVERIFY2(access.start(address, reader, &why), qPrintable(why));
        QVERIFY(reader.followFocus());
        QVERIFY(desktop.setUp());
    }

    void cleanup() {
        if (desktop.program.state() == QProcess::NotRunning) return;
        desktop.program.kill();
        desktop.program.waitForFinished();
    }

    void cleanupTestCase() {
        desktop.tearDown();
        access.stop();
        bus.stop();
    }

    // With LANGUAGE=de the menu, and the console opened from its Control Panel entry, read
    // in German wherever the translation is finished.
    void germanMenuAndConsole() {
        int finished = finishedMenuEntries();
        for (const ConsoleText& text : ConsoleTexts)
            finished += german("Prefs", text.source) ? 1 : 0;
        if (finished == 0)
            QSKIP(
                "no German text of the menu or the console is finished yet in "
                "vandrelix-timer_de.ts");

        QVERIFY(start("de", {}));
        compareGermanMenu(openMenu());
        if (QTest::currentTestFailed()) return;

        // The first entry has the focus; Control Panel is so many below it.
        QStringList keys{"key", "--delay", "100"};
        for (qsizetype i = 0; i < MenuEntries.indexOf("Control Panel"); ++i) keys << "Down";
        xdotool(keys << "Return");
        Node dialog;
        QTRY_VERIFY_WITH_TIMEOUT(!(dialog = console()).isNull(), 10000);

        for (const ConsoleText& text : ConsoleTexts) {
            const auto translated = german("Prefs", text.source);
            if (!translated) continue;
            QStringList names;
            if (reader.role(dialog) == text.role) names << reader.name(dialog);
            for (const Node& n : reader.all(dialog, text.role)) names << reader.name(n);
            QVERIFY2(names.contains(shownAs(*translated)),
                     qPrintable(QString("%1 %2 reads as none of: %3")
                                    .arg(text.role, shownAs(*translated), names.join(" | "))));
        }
    }

    // [Settings] Language picks the language over the user's own.
    void languageSetting_data() {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("userLanguage");
        QTest::addColumn<bool>("inGerman");
        QTest::newRow("German in Timer.ini, none of the user's") << QByteArray("de") << "" << true;
        QTest::newRow("English in Timer.ini over the user's German")
            << QByteArray("en") << "de" << false;
    }
    void languageSetting() {
        QFETCH(QByteArray, setting);
        QFETCH(QString, userLanguage);
        QFETCH(bool, inGerman);
        if (inGerman && finishedMenuEntries() == 0)
            QSKIP("no German entry of the menu is finished yet in vandrelix-timer_de.ts");

        QVERIFY(start(userLanguage, "Language=" + setting + "\r\n"));
        const QStringList shown = openMenu();
        if (inGerman)
            compareGermanMenu(shown);
        else
            QCOMPARE(shown, MenuEntries);
    }

    // With no language asked for, --help is the English the command line writes.
    void helpInEnglish() {
        const Outcome english = help(inLanguage({}));
        QCOMPARE(english.exitCode, 0);
        // The usage line names the program as it was started.
        QString expected = remote::helpText();
        expected.replace(QCoreApplication::arguments().constFirst(),
                         desktop.filePath(PROGRAM_NAME));
        QCOMPARE(english.out, expected);
    }

    // With LANGUAGE=de every text of --help whose German is finished is printed in German.
    // The columns wrap each text at other words than the source's, so blanks are compared as one.
    void helpInGerman() {
        QStringList expected;
        for (const QString& source : m_helpSources)
            if (const auto text = german("CommandLine", source)) expected << *text;
        if (expected.isEmpty())
            QSKIP("no German text of --help is finished yet in vandrelix-timer_de.ts");

        const Outcome shown = help(inLanguage("de"));
        QCOMPARE(shown.exitCode, 0);
        const QString printed = shown.out.simplified();
        for (const QString& text : expected)
            QVERIFY2(printed.contains(text.simplified()),
                     qPrintable("--help lacks \"" + text + "\":\n" + shown.out));
    }
};

QTEST_MAIN(LanguageEndToEndTest)
#include "tst_e2e_language.moc"
