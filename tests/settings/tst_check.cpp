// What a check of the settings tells: each value that does not read in its form with what it
// reads as, each line the timer never reads, and the folder and file it cannot use.
#include "IniFixture.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsKeys.h"

#include <sys/stat.h>
#include <QDir>
#include <QTest>

namespace {

// Turns each finding into one string, prefixed by "! " when its fault flag is set and by two
// blanks otherwise. A whole check then compares in order as one QStringList, and each expected row
// shows which findings are faults.
QStringList lines(const QList<settings::Finding>& found) {
    QStringList out;
    for (const settings::Finding& f : found) out << (f.fault ? "! " : "  ") + f.line;
    return out;
}

// Passes the raw bytes with their explicit size, so embedded NULs and control bytes reach
// checkContent unchanged. Timer.ini is the name each finding quotes before its line number, as in
// Timer.ini:4:.
QStringList checked(const QByteArray& content) {
    return lines(settings::checkContent(std::string_view(content.constData(), content.size()),
                                        QStringLiteral("Timer.ini")));
}

}  // namespace

class TestSettingsCheck : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the bytes of a file with the exact findings of checkContent in line order; an
    // empty list means nothing to report.
    void brokenFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");  // "! " marks a fault

        // A file in the shape the timer writes must give no finding at all. That shape includes a
        // leading comment, a blank line, CR LF ends, negative and fractional numbers, and 1e300.
        QTest::newRow("every setting as the timer writes it")
            << bytes(
                   "; mine\r\n[Settings]\r\nSetTime=0:20:00\r\nIsOnTop=False\r\nLeft=1500\r\n"
                   "PrefTop=-15.5\r\n\r\n[Hidden]\r\nStickyDistance=2.5\r\nBigFontSize=40\r\n"
                   "TaskBarHeight=1e300\r\n[Web]\r\nPort=8080\r\nLan=1\r\n")
            << QStringList{};
        // Names match in any letter case, and an empty value or one in double quotes passes, since
        // the quotes come off before the form is checked.
        QTest::newRow("names in any case, empty and quoted values")
            << bytes("[settings]\nsettime=\nISONTOP=\"true\"\nWarnTime=\"\"\nPopMessage=\n")
            << QStringList{};
        QTest::newRow("not a time")
            << bytes("[Settings]\r\nIsOnTop=True\r\n\r\nSetTime=15 min\r\n")
            << QStringList{
                   "! Timer.ini:4: SetTime \"15 min\" is not a time: it reads as 0:00:00 "
                   "(the default is 0:15:00)"};
        QTest::newRow("not a truth, after quotes come off")
            << bytes("[Settings]\nIsOnTop=\"maybe\"\n")
            << QStringList{
                   "! Timer.ini:2: IsOnTop \"maybe\" is not a truth (True or False): it "
                   "reads as False (the default is True)"};
        QTest::newRow("not a whole number")
            << bytes("[Hidden]\nStickyDistance=1e10\n")
            << QStringList{
                   "! Timer.ini:2: StickyDistance \"1e10\" is not a whole number: it reads "
                   "as 0 (the default is 300)"};
        QTest::newRow("not a port")
            << bytes("[Web]\nPort=80000\n")
            << QStringList{
                   "! Timer.ini:2: Port \"80000\" is not a port (1 to 65535): the page is "
                   "served only when the command line asks for it (the default is empty)"};
        // Only the misspelt header is reported. Its keys, even IsOnTop=maybe, add nothing, and the
        // later [Settings] is not taken as a repeat.
        QTest::newRow("a misspelt section, its keys with it")
            << bytes("[Setings]\nSetTime=0:05:00\nIsOnTop=maybe\n[Settings]\nSetTime=0:05:00\n")
            << QStringList{"! Timer.ini:1: the timer never reads a section [Setings]"};
        QTest::newRow("a key the timer never reads")
            << bytes("[Hidden]\nBigFontColour=red\n")
            << QStringList{"! Timer.ini:2: the timer never reads a key BigFontColour in [Hidden]"};
        QTest::newRow("a key before any section")
            << bytes("SetTime=0:05:00\n[Settings]\n")
            << QStringList{
                   "! Timer.ini:1: SetTime stands before any section, so the timer never reads it"};
        QTest::newRow("a section and a key given again")
            << bytes("[Settings]\nSetTime=0:05:00\nsettime=bad\n[SETTINGS]\nSetTime=bad\n")
            << QStringList{
                   "! Timer.ini:3: the timer reads only the first SetTime of [Settings] "
                   "(line 2), never this one",
                   "! Timer.ini:4: the timer reads only the first [SETTINGS] (line 1), "
                   "never this one"};
        QTest::newRow("a line of no kind")
            << bytes("[Settings]\r\nSetTime 0:05:00\r\n")
            << QStringList{
                   "! Timer.ini:2: the timer never reads this line: it is no section, "
                   "key or comment"};
        QTest::newRow("line ends of every kind count as the reader counts them")
            << bytes("[Settings]\rIsSticky=True\nIsSilent=True\r\nIsOvertime=no\n")
            << QStringList{
                   "! Timer.ini:4: IsOvertime \"no\" is not a truth (True or False): it "
                   "reads as False (the default is False)"};
        // The ESC and BEL bytes come out as the replacement character U+FFFD, written here as its
        // three UTF-8 bytes, so no raw control character reaches the message.
        QTest::newRow("control characters shown as text")
            << bytes("[Settings]\nWarnTime=\x1b[2J\n[\x1b]0;x\x07]\n")
            << QStringList{
                   "! Timer.ini:2: WarnTime \"\xef\xbf\xbd[2J\" is not a time: it reads "
                   "as 0:00:00 (the default is 0:01:00)",
                   "! Timer.ini:3: the timer never reads a section "
                   "[\xef\xbf\xbd]0;x\xef\xbf\xbd]"};
    }
    void brokenFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QCOMPARE(checked(content), expected);
    }

    // Every key the timer reads in a form has its sentence, one that names that form.
    void everyKeyTellsWhatAnUnreadableValueReadsAs_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("start");
        for (const settings::SettingKey& key : settings::keys::allKeys()) {
            if (key.form == settings::ValueForm::Text) continue;
            QTest::newRow(key.name)
                << QStringLiteral("[%1]\n%2=@@@\n").arg(key.section, key.name).toUtf8()
                << QStringLiteral("! Timer.ini:2: %1 \"@@@\" is not a %2")
                       .arg(key.name, settings::formName(key.form));
        }
    }
    void everyKeyTellsWhatAnUnreadableValueReadsAs() {
        QFETCH(QByteArray, content);
        QFETCH(QString, start);
        const QStringList found = checked(content);
        // Exactly one finding shows that the section and key are both known. Only its start is
        // compared, since what the value reads as and the default differ from key to key.
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith(start), qPrintable(found[0]));
    }

    // setUp names the state the test builds under a temporary root. Each %1 is replaced by the
    // settings folder path before comparing.
    void foldersAndFiles_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QStringList>("expected");  // %1 the settings folder
        QTest::newRow("a folder and file the timer can use")
            << "file" << QStringList{"  the settings folder %1 can be written"};
        QTest::newRow("no file yet") << "no file"
                                     << QStringList{"  the settings folder %1 can be written",
                                                    "  %1/Timer.ini does not exist yet: every "
                                                    "setting takes its default"};
        QTest::newRow("no folder yet")
            << "no folder"
            << QStringList{"  the settings folder %1 is made at the first change",
                           "  %1/Timer.ini does not exist yet: every setting "
                           "takes its default"};
        // A directory named Timer.ini leaves the folder writable but the file unreadable, which is
        // a fault, while an absent file is not.
        QTest::newRow("Timer.ini that is a folder")
            << "file is a folder"
            << QStringList{"  the settings folder %1 can be written",
                           "! %1/Timer.ini cannot be read: every setting takes its default"};
        // Its broken file is not read: the timer runs on its defaults.
        QTest::newRow("a folder others may write")
            << "open folder"
            << QStringList{
                   "! others may write the settings folder %1; the timer runs on its "
                   "defaults and writes nothing there"};
    }
    void foldersAndFiles() {
        QFETCH(QString, setUp);
        QFETCH(QStringList, expected);
        QTemporaryDir root;
        const QString program = root.filePath("program");
        const QString folder = root.filePath("config/vandrelix-timer");
        QVERIFY(QDir().mkpath(program));
        if (setUp != "no folder") QVERIFY(QDir().mkpath(folder));
        if (setUp == "file" || setUp == "open folder") {
            QFile file(folder + "/Timer.ini");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\nSetTime=0:05:00\n");
        }
        // Mode 0777 lets others write the folder. The expected row then holds only that refusal,
        // with no line about Timer.ini.
        if (setUp == "open folder") QCOMPARE(::chmod(QFile::encodeName(folder), 0777), 0);
        if (setUp == "file is a folder") QVERIFY(QDir().mkpath(folder + "/Timer.ini"));
        // Lists the root's top level. In the no folder case only program is there, so a config
        // folder made by the check would show up here.
        const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden);

        for (QString& line : expected) line = line.arg(folder);
        QCOMPARE(lines(settings::checkSettings(folder, program)), expected);
        // A check makes nothing, not even the folder it says is missing.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(QFileInfo::exists(folder), setUp != "no folder");
    }
};

QObject* newTestSettingsCheck() {
    return new TestSettingsCheck;
}

#include "tst_check.moc"
