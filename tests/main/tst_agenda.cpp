// The agenda in the countdown window, on a real agenda over a hand-moved wall clock: the Agenda
// submenu, the keys that step through it, the lines full screen shows and the strip's tooltip.
#include "agenda/Agenda.h"
#include "forms/MessageBox.h"
#include "global/mGlobal.h"
#include "main/AgendaLine.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "main/MessageLine.h"
#include "main/WrappedText.h"
#include "support/AgendaTimer.h"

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

const QString StripTip = "right-click to show console";

// The text laid out as the line lays it out fits the line.
bool textFits(const QWidget* line, const QString& text) {
    const qreal room = line->width() - 2 * countdown::MessageMarginX;
    const QSizeF needed = countdown::wrappedTextSize(line->font(), text, room);
    return needed.width() <= room &&
           needed.height() <= line->height() - 2 * countdown::MessageMarginY;
}

}  // namespace

class AgendaWindowTest : public QObject, public AgendaTimer {
    Q_OBJECT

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

    void fullScreen() {
        mGlobal::State.IsFullScreen = true;
        mGlobal::SetLayout(*form, true);
        QCOMPARE(form->width(), 1024);
    }

    // Full screen's lines: the text of each that shows, empty for one hidden.
    QStringList shownLines() const {
        QStringList lines;
        for (const countdown::AgendaLine* line :
             {form->agendaTitle, form->agendaNext, form->agendaOverUnder})
            lines << (line->isVisibleTo(form.get()) ? line->text() : QString());
        return lines;
    }

    QAction* agendaEntry(const QString& text) {
        emit form->mnuAgenda->aboutToShow();
        for (QAction* action : form->mnuAgenda->actions())
            if (action->text() == text) return action;
        return nullptr;
    }

private slots:
    void init() { setUpTimer(); }
    void cleanup() { tearDownTimer(); }

    // What can act is enabled, and the current segment is checked; the editor's entry waits
    // for an editor, and with no agenda starts a new one.
    void submenu_data() {
        QTest::addColumn<int>("segment");  // -1: no agenda
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no agenda")
            << -1 << true
            << QStringList{"Open…", "Edit…",      "(off) Close agenda", "-",
                           "-",     "(off) Next", "(off) Previous",     "(off) Save report"};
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
        form->ShowAgendaEditor = editor ? std::function<void()>([] {}) : nullptr;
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
        const QString good = write(Talks, "good.csv");
        const QString bad = write("title,duration\n<b>Intro</b>,2O:00\n", "bad.csv");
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

    // The editor opens on a new agenda with none loaded, and on the agenda once one is.
    void editCallsTheEditor() {
        int shown = 0;
        form->ShowAgendaEditor = [&] { ++shown; };
        agendaEntry("Edit…")->trigger();
        QCOMPARE(shown, 1);
        load(Talks);
        agendaEntry("Edit…")->trigger();
        QCOMPARE(shown, 2);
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

    // Page Down and Page Up step while the strip has the focus, and stop at the ends; without
    // an agenda they leave the countdown alone.
    void keys_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("segments");  // after each key
        const int down = Qt::Key_PageDown, up = Qt::Key_PageUp;
        QTest::newRow("agenda") << true << QList<int>{down, down, down, up, up, up}
                                << QList<int>{1, 2, 2, 1, 0, 0};
        QTest::newRow("no agenda") << false << QList<int>{down, up} << QList<int>{-1, -1};
    }
    void keys() {
        QFETCH(bool, loaded);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, segments);
        if (loaded) load(Talks);
        const int before = form->remainingTime();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->bGo->setFocus();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QTest::keyClick(form->bGo, Qt::Key(keys[i]));
            QCOMPARE(run->current(), segments[i]);
        }
        if (!loaded) QCOMPARE(form->remainingTime(), before);
    }

    // The segment above the big time, the next one with its planned time and the agenda's
    // over or under below it; nothing after the last; all of it gone with the agenda.
    void fullScreenLines_data() {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("first") << 0
                               << QStringList{"Welcome", "Next: Talk & demo 0:20:00", "on time"};
        QTest::newRow("end of day")
            << 1 << QStringList{"Talk & demo", "Next: Questions until 14:30", "on time"};
        QTest::newRow("last") << 2 << QStringList{"Questions", "", "on time"};
    }
    void fullScreenLines() {
        QFETCH(int, segment);
        QFETCH(QStringList, lines);
        fullScreen();
        load(Talks);
        QVERIFY(run->goTo(segment, nullptr));
        QCOMPARE(shownLines(), lines);
        run->close();
        QCOMPARE(shownLines(), QStringList({"", "", ""}));
    }

    // The over or under follows the clock while a run is over, and stays once it ended.
    void overUnderFollowsTheClock() {
        mGlobal::State.IsOvertime = true;
        fullScreen();
        load(Talks);
        form->go();
        seconds(4);
        run->next();  // ended 6 s early
        QCOMPARE(form->agendaOverUnder->text(), QString("0:00:06 under"));
        run->previous();
        form->go();
        seconds(13);
        QCOMPARE(form->agendaOverUnder->text(), QString("0:00:03 under"));  // 3 over, 6 under
        seconds(5);
        QCOMPARE(form->agendaOverUnder->text(), QString("+0:00:02 over"));
    }

    // A title far too long for one line, with and without a message: every line fits its
    // room, none overlaps the time, the message or another, all within the window.
    void fullScreenLinesFit_data() {
        QTest::addColumn<bool>("message");
        QTest::newRow("alone") << false;
        QTest::newRow("with a message") << true;
    }
    void fullScreenLinesFit() {
        QFETCH(bool, message);
        const QByteArray words = QByteArray("Quarterly results and the outlook ").repeated(6);
        load("title,duration\n" + words + ",0:10:00\nNext " + words + "end,1:00:00\nLast,5\n");
        run->goTo(0, nullptr);
        if (message) QVERIFY(form->showMessage("Wrap up in five minutes", false, nullptr));
        fullScreen();
        QList<QWidget*> shown{form->lblTimerBig, form->agendaTitle, form->agendaNext,
                              form->agendaOverUnder};
        if (message) shown << form->messageLine;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QVERIFY(shown[i]->isVisibleTo(form.get()));
            QVERIFY(form->rect().contains(shown[i]->geometry()));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(
                    !shown[i]->geometry().intersects(shown[j]->geometry()),
                    qPrintable(shown[i]->accessibleName() + " on " + shown[j]->accessibleName()));
        }
        QVERIFY(!form->gxlLogo->geometry().intersects(form->agendaOverUnder->geometry()));
        for (const countdown::AgendaLine* line :
             {form->agendaTitle, form->agendaNext, form->agendaOverUnder})
            QVERIFY2(textFits(line, line->text()), qPrintable(line->text()));
        // Large enough to read from the room, not fitted down to nothing.
        QVERIFY(form->agendaTitle->font().pointSizeF() > 8);
    }

    // The strip's tooltip and description name the segment and the next while an agenda is
    // loaded, above the hint, and go back to the hint alone without one. A title is text,
    // never markup: its ampersand stays one in the tooltip.
    void stripTip_data() {
        QTest::addColumn<int>("segment");  // -1: none loaded, -2: closed
        QTest::addColumn<QString>("tip");
        QTest::newRow("none") << -1 << StripTip;
        QTest::newRow("middle") << 1 << "Talk & demo (2 of 3) — next: Questions\n" + StripTip;
        QTest::newRow("last") << 2 << "Questions (3 of 3)\n" + StripTip;
        QTest::newRow("closed") << -2 << StripTip;
    }
    void stripTip() {
        QFETCH(int, segment);
        QFETCH(QString, tip);
        if (segment != -1) load(Talks);
        if (segment >= 0) QVERIFY(run->goTo(segment, nullptr));
        if (segment == -2) run->close();
        const bool plain = tip == StripTip;
        QCOMPARE(form->lblTimer->accessibleDescription(), plain ? QString() : tip);
        QCOMPARE(form->lblTimer->toolTip(),
                 plain ? tip : "<p style='white-space:pre'>" + tip.toHtmlEscaped() + "</p>");
    }

    // Without an agenda given, the window has none of its lines and its tooltip as ever.
    void noRundown() {
        Main plain(clock);
        QVERIFY(plain.agendaTitle == nullptr);
        QCOMPARE(plain.lblTimer->toolTip(), StripTip);
        emit plain.mnuAgenda->aboutToShow();
        QVERIFY(!plain.mnuAgendaClose->isEnabled());
        plain.mnuAgendaOpen->trigger();  // nothing to load into
    }
};

QTEST_MAIN(AgendaWindowTest)
#include "tst_agenda.moc"
