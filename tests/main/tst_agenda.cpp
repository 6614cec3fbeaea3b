// The agenda in the countdown window, on a real agenda over a hand-moved wall clock: the Agenda
// submenu, the keys that step through it, the lines full screen shows and the strip's tooltip.
#include "agenda/Agenda.h"
#include "forms/MessageBox.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using mGlobal::SettingsFile;

namespace {

const QByteArray Talks =
    "title,duration,end\n"
    "Welcome,0:00:10,\n"
    "Talk & demo,0:20:00,\n"
    "Questions,,14:30\n";

}  // namespace

class AgendaWindowTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Main> form;
    std::unique_ptr<agenda::Agenda> run;
    std::unique_ptr<QTemporaryDir> folder;

    QString write(const QString& name, const QByteArray& csv) {
        const QString path = folder->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(csv);
        return path;
    }

    void load(const QByteArray& csv) {
        QStringList faults;
        QVERIFY2(run->load(write("talks.csv", csv), &faults), qPrintable(faults.join('\n')));
    }

    // The submenu as it shows: "-" a separator, "[x] " and "[ ] " a checkable entry, "(off) "
    // a disabled one.
    QStringList agendaEntries() {
        emit form->mnuAgenda->aboutToShow();
        QStringList entries;
        for (const QAction* action : form->mnuAgenda->actions()) {
            QString entry = action->isSeparator() ? "-" : action->text();
            if (action->isCheckable()) entry.prepend(action->isChecked() ? "[x] " : "[ ] ");
            if (!action->isEnabled()) entry.prepend("(off) ");
            entries << entry;
        }
        return entries;
    }

    QAction* agendaEntry(const QString& text) {
        emit form->mnuAgenda->aboutToShow();
        for (QAction* action : form->mnuAgenda->actions())
            if (action->text() == text) return action;
        return nullptr;
    }

private slots:
    void init() {
        mGlobal::State = {};
        mGlobal::State.SetTime = 15 * 60;
        mGlobal::State.WarnTime = 60;
        folder = std::make_unique<QTemporaryDir>();
        SettingsFile.setINIfile(folder->filePath("Timer.ini"));
        cues = std::make_unique<CueRecorder>();
        messages = std::make_unique<MessageRecorder>();
        form = std::make_unique<Main>(clock);
        clock.now = 9 * 3600;
        form->bReset_Click();
        run = std::make_unique<agenda::Agenda>(*form, clock);
        form->setRundown(*run);
    }
    void cleanup() {
        run.reset();
        form.reset();
        messages.reset();
        cues.reset();
        folder.reset();
    }

    // What can act is enabled, and the current segment is checked; the editor's entry waits
    // for an editor as well as an agenda.
    void submenu_data() {
        QTest::addColumn<int>("segment");  // -1: no agenda
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no agenda")
            << -1 << true
            << QStringList{"Open…", "(off) Edit…", "(off) Close agenda", "-",
                           "-",     "(off) Next",  "(off) Previous",     "(off) Save report"};
        QTest::newRow("first") << 0 << true << QStringList{"Open…",         "Edit…",
                                                           "Close agenda",  "-",
                                                           "[x] Welcome",   "[ ] Talk && demo",
                                                           "[ ] Questions", "-",
                                                           "Next",          "(off) Previous",
                                                           "Save report"};
        QTest::newRow("middle, no editor")
            << 1 << false << QStringList{"Open…",       "(off) Edit…",      "Close agenda",  "-",
                                         "[ ] Welcome", "[x] Talk && demo", "[ ] Questions", "-",
                                         "Next",        "Previous",         "Save report"};
        QTest::newRow("last") << 2 << true << QStringList{"Open…",         "Edit…",
                                                          "Close agenda",  "-",
                                                          "[ ] Welcome",   "[ ] Talk && demo",
                                                          "[x] Questions", "-",
                                                          "(off) Next",    "Previous",
                                                          "Save report"};
    }
    void submenu() {
        QFETCH(int, segment);
        QFETCH(bool, editor);
        QFETCH(QStringList, entries);
        if (editor) form->ShowAgendaEditor = [] {};
        if (segment >= 0) {
            load(Talks);
            QVERIFY(run->goTo(segment, nullptr));
        }
        QCOMPARE(agendaEntries(), entries);
    }

    // The list follows the agenda each time it shows: another file, then none.
    void submenuFollowsTheAgenda() {
        load(Talks);
        QCOMPARE(agendaEntries().count("[ ] Welcome"), 0);  // checked
        load("title,duration\nOnly,5\n");
        QVERIFY(agendaEntries().contains("[x] Only"));
        QVERIFY(!agendaEntries().contains("[x] Welcome"));
        agendaEntry("Close agenda")->trigger();
        QVERIFY(!run->isLoaded());
        QCOMPARE(agendaEntries().filter("Only").size(), 0);
    }

    // A segment chosen is made ready; Next and Previous step and stop at the ends.
    void choosingAndStepping() {
        load(Talks);
        agendaEntry("Questions")->trigger();
        QCOMPARE(run->current(), 2);
        agendaEntry("Next")->trigger();
        QCOMPARE(run->current(), 2);
        agendaEntry("Talk && demo")->trigger();
        QCOMPARE(run->current(), 1);
        QCOMPARE(form->remainingTime(), 20 * 60);
        agendaEntry("Previous")->trigger();
        QCOMPARE(run->current(), 0);
        form->mnuAgendaPrevious_Click();
        QCOMPARE(run->current(), 0);
        agendaEntry("Next")->trigger();
        QCOMPARE(run->current(), 1);
    }

    // Open loads the file chosen; one that does not read leaves the agenda as it was and
    // tells its faults, plain.
    void open() {
        const QString good = write("good.csv", Talks);
        const QString bad = write("bad.csv", "title,duration\n<b>Intro</b>,2O:00\n");
        form->ChooseAgendaFile = [&] { return good; };
        form->mnuAgendaOpen->trigger();
        QCOMPARE(run->file(), good);
        QCOMPARE(messages->shown.size(), 0);

        form->ChooseAgendaFile = [&] { return bad; };
        form->mnuAgendaOpen->trigger();
        QCOMPARE(run->file(), good);
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(messages->shown[0].text.contains("bad.csv:2"),
                 qPrintable(messages->shown[0].text));
        QVERIFY(messages->shown[0].text.contains("2O:00"));

        form->ChooseAgendaFile = [] { return QString(); };  // cancelled
        form->mnuAgendaOpen->trigger();
        QCOMPARE(run->file(), good);
        QCOMPARE(messages->shown.size(), 1);
    }

    void editCallsTheEditor() {
        load(Talks);
        int shown = 0;
        form->ShowAgendaEditor = [&] { ++shown; };
        agendaEntry("Edit…")->trigger();
        QCOMPARE(shown, 1);
    }

    // The box says where the report went, or why it did not.
    void saveReport() {
        load(Talks);
        agendaEntry("Save report")->trigger();
        QCOMPARE(messages->shown.size(), 1);
        const QString told = messages->shown[0].text;
        const QStringList reports = QDir(folder->path()).entryList({"talks-report-*.csv"});
        QCOMPARE(reports.size(), 1);
        QVERIFY2(told.contains(folder->filePath(reports[0])), qPrintable(told));
    }
};

QTEST_MAIN(AgendaWindowTest)
#include "tst_agenda.moc"
