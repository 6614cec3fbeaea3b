// The agenda's editor over a real window and agenda on a hand-moved wall clock: rows added,
// removed and moved by keys and buttons, cells that cannot stand, saving and loading back, a
// new agenda, an edit while a segment runs, and a name for a screen reader on every field.
#include "agenda/Agenda.h"
#include "agenda/AgendaFile.h"
#include "global/mGlobal.h"
#include "main/AgendaEditor.h"
#include "main/AgendaTable.h"
#include "main/Main.h"
#include "support/AgendaTimer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using countdown::AgendaTable;
using countdown::State;
using mGlobal::SettingsFile;

namespace {

// Three segments of 10, 20 and 30 seconds, each waiting after it ends; most tests load it first
// and later compare the file with it byte for byte, so any write to the file shows as a
// difference.
const QByteArray Talks =
    "title,duration,then\n"
    "Welcome,0:00:10,wait\n"
    "Talk,0:00:20,wait\n"
    "Questions,0:00:30,wait\n";

// Returns the whole file, or an empty array when it cannot be opened, so a missing file fails a
// comparison with Talks instead of stopping the test.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test runs between init and cleanup, and cleanup drops the editor before the timer fixture
// is torn down, since the editor is built over the fixture's run.
class AgendaEditorTest : public QObject, public AgendaTimer {
    Q_OBJECT

    std::unique_ptr<countdown::AgendaEditor> editor;

    // The agenda file in the fixture's temporary folder; tests read it back to see what Save wrote
    // or left alone.
    QString path() const { return folder->filePath("talks.csv"); }

    // Builds the editor over the agenda as it stands, so load must come first for its rows to
    // appear; waiting until the window is active lets key clicks reach it. A failing QVERIFY here
    // returns from open only, though the failure is still recorded.
    void open() {
        editor = std::make_unique<countdown::AgendaEditor>(*run);
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    // Titles of the table's rows in their current order; these are the editor's rows, which can
    // differ from the agenda's until Save.
    QStringList titles() const {
        QStringList shown;
        for (const countdown::AgendaRow& row : editor->table()->rows()) shown << row.title;
        return shown;
    }

    // Finds a button by its accessible name rather than its caption, so every step also depends on
    // those names; null when no button has the name, which take then reports.
    QAbstractButton* button(const QString& name) const {
        for (auto* b : editor->findChildren<QAbstractButton*>())
            if (b->accessibleName() == name) return b;
        return nullptr;
    }

    // A step as a user takes it: "key:Alt+Down", "click:Remove segment", or
    // "cell:ROW,COLUMN=TEXT" typed into a cell.
    void take(const QString& step) {
        // Everything after the first colon, later colons kept: "cell:1,1=0:01:00" gives
        // "1,1=0:01:00".
        const QString what = step.section(u':', 1);
        if (step.startsWith("key:")) {
            // Focus goes to the view so the key acts on the row the cursor is on, which is the
            // first row until a step moves it.
            editor->view()->setFocus();
            // Only the first combination of the sequence is pressed: "Alt+Down" gives the key Down
            // with the Alt modifier.
            const QKeyCombination key = QKeySequence::fromString(what)[0];
            QTest::keyClick(editor->view(), key.key(), key.keyboardModifiers());
        } else if (step.startsWith("click:")) {
            QAbstractButton* b = button(what);
            QVERIFY2(b, qPrintable(what));
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            // The text is split at the first comma and the first equals sign, so the typed text
            // may hold both: "0,0=Welcome, \"all\"" puts Welcome, "all" into row 0, column 0,
            // written to the model directly.
            const int row = what.section(u',', 0, 0).toInt();
            const int column = what.section(u',', 1).section(u'=', 0, 0).toInt();
            editor->table()->setData(editor->table()->index(row, column), what.section(u'=', 1),
                                     Qt::EditRole);
        }
    }

private slots:
    // Every test gets a fresh timer fixture and a warning time of 5.
    void init() {
        setUpTimer();
        mGlobal::State.WarnTime = 5;
    }
    // The editor goes first, while the agenda run it was opened over still exists.
    void cleanup() {
        editor.reset();
        tearDownTimer();
    }

    // The keys and the buttons act on the row the cursor is on.
    void rowsAddedRemovedMoved_data() {
        // Steps are taken in order through take; expected is the table's titles afterwards.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"Welcome", "Talk", "Questions"};
        QTest::newRow("Alt+Down") << QStringList{"key:Alt+Down"}
                                  << QStringList{"Talk", "Welcome", "Questions"};
        // The first row cannot move up, so the order stands.
        QTest::newRow("Alt+Up on the first") << QStringList{"key:Alt+Up"} << all;
        // Two Downs put the cursor on the last row, which cannot move down.
        QTest::newRow("Alt+Down on the last")
            << QStringList{"key:Down", "key:Down", "key:Alt+Down"} << all;
        QTest::newRow("Alt+Up") << QStringList{"key:Down", "key:Down", "key:Alt+Up"}
                                << QStringList{"Welcome", "Questions", "Talk"};
        QTest::newRow("Delete") << QStringList{"key:Down", "key:Delete"}
                                << QStringList{"Welcome", "Questions"};
        // Insert adds a row with an empty title below the cursor's row, not above it.
        QTest::newRow("Insert, below")
            << QStringList{"key:Insert"} << QStringList{"Welcome", "", "Talk", "Questions"};
        // The cursor follows each change: Move down takes Welcome to row 1, Add inserts an empty
        // row at 2 and moves there, Remove takes that row away and leaves the cursor on row 2, now
        // Questions, and Move up puts Questions above Welcome.
        QTest::newRow("buttons") << QStringList{"click:Move segment down", "click:Add segment",
                                                "click:Remove segment", "click:Move segment up"}
                                 << QStringList{"Talk", "Questions", "Welcome"};
        // Three removals empty the table; Insert still adds a row when there is none to be below.
        QTest::newRow("remove all, then add")
            << QStringList{"click:Remove segment", "click:Remove segment", "click:Remove segment",
                           "key:Insert"}
            << QStringList{""};
    }
    void rowsAddedRemovedMoved() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        load(Talks);
        open();
        for (const QString& step : steps) take(step);
        QCOMPARE(titles(), expected);
        // Nothing reaches the agenda or its file before Save.
        QCOMPARE(run->segments().size(), 3);
        QCOMPARE(read(path()), Talks);
    }

    // A cell that cannot stand is marked with its reason, in the file's words, and keeps the
    // agenda from being saved.
    void badCellRefusesSave_data() {
        // column is an AgendaTable column, text what is typed into row 1 there, and reason a part
        // the fault text must contain.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // A title of one space counts as no title.
        QTest::newRow("no title") << int(AgendaTable::Title) << " "
                                  << "no title";
        // The letter O stands where a zero belongs.
        QTest::newRow("not a time") << int(AgendaTable::Time) << "2O:00"
                                    << "duration \"2O:00\" is not a time";
        QTest::newRow("no time") << int(AgendaTable::Time) << ""
                                 << "neither duration nor end is filled";
        // The fault quotes only the time that follows "until".
        QTest::newRow("no such end") << int(AgendaTable::Time) << "until 25:00"
                                     << "end \"25:00\"";
        QTest::newRow("warning") << int(AgendaTable::Warning) << "soon"
                                 << "warning \"soon\" is not a time";
        QTest::newRow("then") << int(AgendaTable::Then) << "later"
                              << "then \"later\" is not wait or go";
        // A message must stay on one line.
        QTest::newRow("message of two lines") << int(AgendaTable::Message) << "one\ntwo"
                                              << "one line";
    }
    void badCellRefusesSave() {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        load(Talks);
        open();
        AgendaTable& table = *editor->table();
        // Row 1 is the Talk segment, which the status names as row 2, counting from one.
        const QModelIndex cell = table.index(1, column);
        // The loaded agenda starts with no fault and no marked cell, so every mark seen later
        // comes from the edit.
        QVERIFY(table.firstFault().isEmpty());
        QVERIFY(!cell.data(Qt::BackgroundRole).isValid());

        table.setData(cell, text, Qt::EditRole);
        QVERIFY2(table.cellFault(1, column).contains(reason),
                 qPrintable(table.cellFault(1, column)));
        QVERIFY(cell.data(Qt::BackgroundRole).isValid());
        QVERIFY(!cell.data(Qt::DecorationRole).isNull());
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), table.cellFault(1, column));
        // The tooltip carries the reason escaped for HTML, so a reason with quotes matches only in
        // its escaped form.
        QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(reason.toHtmlEscaped()));
        QVERIFY(editor->status()->text().contains(reason));
        // Its neighbours stand.
        QVERIFY(table.cellFault(0, column).isEmpty());
        // The modulo wraps the last column round to column 0.
        QVERIFY(table.cellFault(1, (column + 1) % AgendaTable::ColumnCount).isEmpty());

        // A refused Save leaves the dialog open, writes nothing and leaves the running agenda's
        // segments as they were.
        editor->save();
        QVERIFY(editor->isVisible());
        QVERIFY(editor->status()->text().startsWith("Not saved: row 2"));
        QVERIFY(editor->status()->text().contains(reason));
        QCOMPARE(read(path()), Talks);
        QCOMPARE(run->segments()[1].title, QString("Talk"));
    }

    // What is saved reads back to the rows as typed, and is the agenda at once.
    void savedLoadsBackEqual() {
        load(Talks);
        open();
        // A title with a comma and quotes must survive being written to the file and read back.
        take("cell:0,0=Welcome, \"all\"");
        // Short and mixed-case input is stored in a normal form: "30s" comes back as "0:00:30" and
        // "GO" as "go".
        take("cell:0,2=30s");
        take("cell:0,4=GO");
        take("cell:1,1=until 14:30");
        take("cell:1,5=Wrap up soon");
        take("cell:2,6=<b>slides</b>; handouts");
        // An accepted Save closes the dialog; the status text is printed only if it stayed open.
        editor->save();
        QVERIFY2(!editor->isVisible(), qPrintable(editor->status()->text()));
        QCOMPARE(editor->result(), int(QDialog::Accepted));

        // Each row lists its cells in column order after normalising, followed by 0, 1 and 2 in
        // row order.
        const QList<countdown::AgendaRow> expected{
            {"Welcome, \"all\"", "0:00:10", "0:00:30", "", "go", "", "", 0},
            {"Talk", "until 14:30", "", "", "wait", "Wrap up soon", "", 1},
            {"Questions", "0:00:30", "", "", "wait", "", "<b>slides</b>; handouts", 2}};
        QCOMPARE(run->rows(), expected);
        // The segment built from row 1 keeps the end it was given as its planned time.
        QCOMPARE(run->segments()[1].planned, QString("until 14:30"));
        // And from the file, as a fresh start reads it.
        QStringList faults;
        // Reading the saved file again replaces the rows, so equal rows show the file holds just
        // what was typed.
        QVERIFY(run->load(path(), &faults));
        QCOMPARE(run->rows(), expected);
    }

    // With none loaded the table starts empty, and Save asks where.
    void newAgendaAsksWhere() {
        // Nothing is loaded, so the table opens empty.
        open();
        QCOMPARE(editor->table()->rowCount(), 0);
        QString asked;
        // Replaces the file dialog; the lambda reads asked each time it is called, so the first
        // Save gets an empty answer, which it treats as cancelled, and the second gets the path
        // set below.
        editor->ChooseSavePath = [&] { return asked; };
        take("key:Insert");
        take("cell:0,0=Opening");
        editor->save();  // asked, and cancelled
        QVERIFY(editor->isVisible());
        QVERIFY(!run->isLoaded());

        asked = folder->filePath("new.csv");
        editor->save();
        QVERIFY2(!editor->isVisible(), qPrintable(editor->status()->text()));
        QVERIFY(run->isLoaded());
        QCOMPARE(run->file(), asked);
        // The new agenda becomes the run at once, on its first segment.
        QCOMPARE(run->current(), 0);
        // The new segment starts at five minutes although only its title was typed.
        QCOMPARE(form->remainingTime(), 5 * 60);
        // The chosen path is stored in the settings file under the agenda key.
        QCOMPARE(SettingsFile.GetKey(settings::keys::AgendaFile), asked);
        QStringList faults;
        // loadAgenda reads the new file on its own, apart from the run.
        QCOMPARE(agenda::loadAgenda(asked, &faults)->constFirst().title, QString("Opening"));
    }

    // The segment that runs keeps running through an edit; what changed of it counts from its
    // RESET. One removed runs on, and the nearest left takes its place.
    void editWhileRunning_data() {
        // currentTitle is the segment running after Save; afterReset is what RESET then shows, the
        // current segment's duration as edited.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("currentTitle");
        QTest::addColumn<int>("afterReset");
        // Talk's duration becomes one minute: it runs on at 17 seconds, and RESET gives 60.
        QTest::newRow("duration changed") << QStringList{"cell:1,1=0:01:00"} << "Talk" << 60;
        // Down puts the cursor on Talk and Alt+Up moves it first; it stays current and keeps its
        // 20 seconds.
        QTest::newRow("moved") << QStringList{"key:Down", "key:Alt+Up"} << "Talk" << 20;
        // Insert below Welcome adds a row at 1 named Break; Talk moves down a row but stays
        // current.
        QTest::newRow("another added before")
            << QStringList{"key:Insert", "cell:1,0=Break"} << "Talk" << 20;
        // Talk is deleted; Questions moves into its row, becomes current, and RESET gives its 30
        // seconds.
        QTest::newRow("removed") << QStringList{"key:Down", "key:Delete"} << "Questions" << 30;
        // After the first Delete the cursor is on Questions, so the second removes it too, leaving
        // Welcome and its 10 seconds.
        QTest::newRow("removed, and the last")
            << QStringList{"key:Down", "key:Delete", "key:Delete"} << "Welcome" << 10;
    }
    void editWhileRunning() {
        QFETCH(QStringList, steps);
        QFETCH(QString, currentTitle);
        QFETCH(int, afterReset);
        load(Talks);
        // next moves to Talk, 20 seconds; three seconds after GO it stands at 17.
        run->next();
        form->go();
        seconds(3);
        open();
        for (const QString& step : steps) take(step);
        editor->save();
        QVERIFY2(!editor->isVisible(), qPrintable(editor->status()->text()));

        QCOMPARE(form->state(), State::Running);
        // The running countdown ignores the edit: still 20 less 3.
        QCOMPARE(form->remainingTime(), 17);
        QCOMPARE(run->segments()[run->current()].title, currentTitle);
        seconds(2);
        QCOMPARE(form->remainingTime(), 15);
        // The run goes on in the report under its own title.
        QVERIFY(run->report().contains("\r\nTalk,0:00:20,09:00:00,,0:00:05"));

        // RESET is the first point where the edited duration or the new current segment shows.
        form->reset();
        QCOMPARE(form->state(), State::Ready);
        QCOMPARE(form->remainingTime(), afterReset);
        QCOMPARE(run->segments()[run->current()].title, currentTitle);
    }

    // A removed segment that ends waits; GO then begins the one in its place.
    void removedRunsToItsEnd() {
        // Welcome runs four of its 10 seconds; Delete then removes it as the cursor's row.
        load(Talks);
        form->go();
        seconds(4);
        open();
        take("key:Delete");
        editor->save();
        // The other six seconds finish Welcome, removed or not.
        seconds(6);
        QCOMPARE(form->state(), State::Expired);
        // GO starts Talk, which took Welcome's place, from its full 20 seconds.
        form->go();
        QCOMPARE(form->state(), State::Running);
        QCOMPARE(run->segments()[run->current()].title, QString("Talk"));
        QCOMPARE(form->remainingTime(), 20);
        // Three lines once empty ones are dropped: one before the two segment lines, Welcome's
        // with its end, and Talk's, still running, with none.
        const QStringList report = run->report().split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(report.size(), 3);
        QVERIFY(report[1].startsWith("Welcome,0:00:10,09:00:00,09:00:10,"));
        QVERIFY(report[2].startsWith("Talk,0:00:20,09:00:10,,"));
    }

    // Every button, the table, each cell and the field typed in have a name a screen reader
    // says.
    void screenReaderNames() {
        load(Talks);
        open();
        const auto buttons = editor->findChildren<QAbstractButton*>();
        // The dialog has at least seven buttons, each checked below.
        QVERIFY(buttons.size() >= 7);
        for (QAbstractButton* b : buttons) {
            // The name is read through the accessibility interface, as a screen reader gets it,
            // not from the widget.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(b->text()));
            // The dialog's own tell their keys, not only show them.
            if (b->parentWidget() == editor.get())
                QVERIFY2(face->text(QAccessible::Description).contains(u'('),
                         qPrintable(b->text()));
        }
        QVERIFY(!editor->view()->accessibleName().isEmpty());
        QVERIFY(!editor->status()->accessibleName().isEmpty());
        QTableView& view = *editor->view();
        // Every column of row 2, segment 3 to the user, is opened in turn.
        for (int column = 0; column < AgendaTable::ColumnCount; ++column) {
            const QModelIndex cell = editor->table()->index(2, column);
            QVERIFY(!cell.data(Qt::AccessibleTextRole).toString().isEmpty());
            view.setCurrentIndex(cell);
            // Opening the editor moves focus to its field; focus left on the view would mean no
            // field opened.
            view.edit(cell);
            QWidget* field = QApplication::focusWidget();
            QVERIFY(field && field != &view);
            // The field names its column and the segment counted from one.
            QCOMPARE(field->accessibleName(),
                     AgendaTable::columnName(column) + QStringLiteral(" of segment 3"));
            // Escape closes the field without writing, so the next cell opens from the view.
            QTest::keyClick(field, Qt::Key_Escape);
        }
    }
};

// Supplies main and the application object the windows need.
QTEST_MAIN(AgendaEditorTest)
#include "tst_agenda_editor.moc"
