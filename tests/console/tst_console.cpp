// The console over a real main window: what it shows at opening, how its fields read and
// write, and what Save, Cancel and closing leave in the shared state, on the main window
// and in Timer.ini.
#include "about/About.h"
#include "console/FieldNumber.h"
#include "console/Prefs.h"
#include "controls/button/gxButton.h"
#include "controls/label/gxLabel.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Shell.h"
#include "forms/TextBox.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/ValueForms.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <memory>

using mGlobal::SettingsFile;
using mGlobal::State;
using settings::formatTime;

namespace {

// Reads the whole Timer.ini from the program folder. When the file can't be opened, as after
// removeProgramFiles with nothing saved yet, it gives an empty array, so keysOf then returns an
// empty list rather than failing.
QByteArray settingsFile() {
    QFile file(fixture::programFile("Timer.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of a section, in the order the file holds them.
QStringList keysOf(const char* section) {
    // Keys are collected only while inSection is true. Every header line resets it, so a later
    // section stops the collecting. A key that appears twice is listed twice, which lets the order
    // checks catch repeated writes.
    QStringList keys;
    bool inSection = false;
    for (const QByteArray& line : settingsFile().split('\n')) {
        // trimmed also drops the '\r' of the CRLF line ends the file uses, so "[Settings]\r" still
        // matches the header and keys carry no stray characters.
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith('['))
            inSection = text == QStringLiteral("[%1]").arg(section);
        else if (inSection && text.contains('='))
            keys << text.section('=', 0, 0);
    }
    return keys;
}

}  // namespace

// Each test gets a fresh Main from init and, through open, a fresh Prefs. Both share the global
// State and SettingsFile, which init and cleanup reset. Time only moves when a test advances
// clock.now and the timer slot runs.
class ConsoleTest : public QObject {
    Q_OBJECT

    DrivenClock clock;
    // The main window under test. It is built on the shared DrivenClock, so countdown steps follow
    // clock.now rather than real time.
    std::unique_ptr<Main> form;
    // The dialog under test. open replaces it, and cleanup must release it before form, because
    // its parent widget is form.
    std::unique_ptr<Prefs> console;

    // A console as the menu opens it: fresh, loaded, shown and active.
    void open() {
        // The console is built with form as its parent. The lambda gives it a way to refresh the
        // main window's time display through UpdateTime. Assigning a new console here destroys the
        // previous one, so a reopened console always starts from State.
        console = std::make_unique<Prefs>(form.get(), [this] { form->UpdateTime(); });
        // Form_Load fills the fields from State. Any State a test wants to see in the dialog must
        // therefore be set before open is called, as at 304 to 307 and at 463.
        console->Form_Load();
        console->show();
        // Activating the dialog and waiting until it is active makes the later key clicks and
        // focus checks go to it, not to the main window.
        QApplication::setActiveWindow(console.get());
        QVERIFY(QTest::qWaitForWindowActive(console.get()));
    }

    // Typing into a field and leaving it with Tab, as a user does.
    void type(QWidget* field, const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field->hasFocus());
        // Selecting all makes the typed text replace the field's contents. For example, "20" typed
        // over "15" reads "20", not "1520".
        if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
        QTest::keyClicks(field, text);
        // Leaving with Tab is what makes the field normalise its text; the fieldRules rows depend
        // on it. Fields filled with setText skip this step.
        QTest::keyClick(field, Qt::Key_Tab);
    }

    void click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

private slots:
    // Deleting Timer.ini and clearing State keeps one test's saved settings from leaking into the
    // next.
    void init() {
        fixture::removeProgramFiles();
        State = {};
        form = std::make_unique<Main>(clock);
        form->Form_Load();  // every default: no Timer.ini
    }
    void cleanup() {
        // The console goes first. Its parent is form, and destroying form first would delete the
        // console through Qt's parent ownership, leaving the unique_ptr to delete it again.
        console.reset();
        form.reset();
        fixture::removeProgramFiles();
    }

    void opensWithTheSettingsOfTheSharedState() {
        open();
        QCOMPARE(console->windowTitle(), " Timer Console");
        // The size is fixed. The next lines check that the dialog has only a close button and
        // equal minimum and maximum sizes, so the user can't resize it.
        QCOMPARE(console->size(), QSize(309, 323));
        QVERIFY(console->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!console->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!console->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(console->minimumSize(), console->maximumSize());
        QCOMPARE(console->parentWidget(), form.get());
        QVERIFY(!console->windowIcon().isNull());

        // These are the defaults with no Timer.ini: a set time of 0:15:00 and a warning at
        // 0:01:00, each split into hours, minutes and seconds fields.
        QCOMPARE(console->txtHours->text(), "0");
        QCOMPARE(console->txtMinutes->text(), "15");
        QCOMPARE(console->txtSeconds->text(), "0");
        QCOMPARE(console->lblSetTime->text(), "0:15:00");
        QCOMPARE(console->txtWarnHrs->text(), "0");
        QCOMPARE(console->txtWarnMins->text(), "1");
        QCOMPARE(console->txtWarnSecs->text(), "0");
        QVERIFY(console->chkIsWarning->isChecked());
        for (QWidget* w : {(QWidget*)console->txtWarnHrs, (QWidget*)console->txtWarnMins,
                           (QWidget*)console->txtWarnSecs, (QWidget*)console->lblWarn[1],
                           (QWidget*)console->lblWarn[2], (QWidget*)console->lblWarn[3]})
            QVERIFY(w->isEnabled());
        QVERIFY(!console->chkIsPopMessage->isChecked());
        QVERIFY(!console->txtMessage->isEnabled());
        QCOMPARE(console->txtMessage->text(), "Your time has expired!");
        QCOMPARE(console->txtTimesUpMessage->text(), "TIME'S UP!");
        QCOMPARE(console->txtPausedMessage->text(), "PAUSED");
        QCOMPARE(console->lblVer->text(),
                 QString("v%1.%2").arg(about::VersionMajor).arg(about::VersionMinor));
        // This is true while the main countdown and the set time both stand at 0:15:00. Compare
        // 314, where the set time differs, and 538, where the countdown has stepped.
        QVERIFY(console->ResetOnSave());
        // After opening, the first field has the focus.
        QVERIFY(console->txtHours->hasFocus());
    }

    void opensWithTheWarningOffAndAPopMessage() {
        // These are set after init's Form_Load, so RemainingTime still holds the default 0:15:00
        // while SetTime is changed.
        State.IsWarning = false;
        State.IsPopMessage = true;
        State.WarnTime = 3723;  // 1:02:03
        State.SetTime = 45296;  // 12:34:56
        open();
        // Joining the three fields gives "123". That shows each part is written without leading
        // zeros: 3723 s is 1 h, 2 min and 3 s.
        QCOMPARE(console->txtWarnHrs->text() + console->txtWarnMins->text() +
                     console->txtWarnSecs->text(),
                 "123");
        QCOMPARE(console->lblSetTime->text(), "12:34:56");
        QVERIFY(!console->chkIsWarning->isChecked());
        QVERIFY(!console->ResetOnSave());  // the countdown stood at 0:15:00
        QVERIFY(console->txtMessage->isEnabled());
        const QList<QWidget*> warning = {console->txtWarnHrs,  console->txtWarnMins,
                                         console->txtWarnSecs, console->lblWarn[1],
                                         console->lblWarn[2],  console->lblWarn[3]};
        for (QWidget* w : warning) QVERIFY(!w->isEnabled());
        // The warning check box enables and disables all six warning widgets together, in both
        // directions.
        click(console->chkIsWarning);
        for (QWidget* w : warning) QVERIFY(w->isEnabled());
        // The pop message box follows its check box the same way.
        click(console->chkIsPopMessage);
        QVERIFY(!console->txtMessage->isEnabled());
    }

    // The focus walks the fields in the dialog's order and comes back round.
    void tabOrder() {
        open();
        const QList<QWidget*> order = {
            console->txtHours,        console->txtMinutes,        console->txtSeconds,
            console->chkIsWarning,    console->txtWarnHrs,        console->txtWarnMins,
            console->txtWarnSecs,     console->txtTimesUpMessage, console->txtPausedMessage,
            console->chkIsPopMessage, console->cmdSave,           console->cmdCancel};
        // txtMessage is disabled with the default settings, so Tab passes it by.
        for (QWidget* expected : order) {
            // QTRY is used because focus moves arrive through events. The check waits until the
            // focus lands before the next Tab is sent.
            QTRY_COMPARE(QApplication::focusWidget(), expected);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // A Tab from the last button wraps back to the first field.
        QTRY_COMPARE(QApplication::focusWidget(), console->txtHours);
    }

    // Each row types into one field through type, so the field is normalised on Tab. The shown
    // column is what the field holds afterwards, and the preview column is lblSetTime. The warning
    // rows leave the preview at 0:15:00 because only the three set-time fields feed it.
    void fieldRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("preview");
        // The field is clamped to 59 once it is left, and the preview follows the clamped value.
        QTest::newRow("minutes beyond 59") << "txtMinutes"
                                           << "75"
                                           << "59"
                                           << "0:59:00";
        QTest::newRow("hours beyond 23") << "txtHours"
                                         << "30"
                                         << "23"
                                         << "23:15:00";
        QTest::newRow("negative") << "txtMinutes"
                                  << "-5"
                                  << "0"
                                  << "0:00:00";
        QTest::newRow("no number") << "txtHours"
                                   << "abc"
                                   << "0"
                                   << "0:15:00";
        QTest::newRow("leading zeros") << "txtMinutes"
                                       << "007"
                                       << "7"
                                       << "0:07:00";
        QTest::newRow("blank between digits") << "txtMinutes"
                                              << "1 5"
                                              << "15"
                                              << "0:15:00";
        QTest::newRow("trailing letters") << "txtMinutes"
                                          << "12abc"
                                          << "12"
                                          << "0:12:00";
        // The field keeps the fraction, but the preview rounds 12.5 minutes to 13. Save rounds the
        // same half to even instead, giving 12 (see 571).
        QTest::newRow("fraction kept") << "txtMinutes"
                                       << "12.5"
                                       << "12.5"
                                       << "0:13:00";
        // Half a second stays in the field as "0.5" and rounds up in the preview, from 0:15:00 to
        // 0:15:01.
        QTest::newRow("half a second") << "txtSeconds"
                                       << ".5"
                                       << "0.5"
                                       << "0:15:01";
        QTest::newRow("seconds padded") << "txtSeconds"
                                        << "5"
                                        << "5"
                                        << "0:15:05";
        // &H1F is 31 in hexadecimal, which is then clamped to 23 hours.
        QTest::newRow("hexadecimal") << "txtHours"
                                     << "&H1F"
                                     << "23"
                                     << "23:15:00";
        // &o17 is read as octal: 1×8 + 7 = 15.
        QTest::newRow("octal") << "txtMinutes"
                               << "&o17"
                               << "15"
                               << "0:15:00";
        QTest::newRow("exponent") << "txtHours"
                                  << "2E1"
                                  << "20"
                                  << "20:15:00";
        // D works as an exponent letter like E, so 1d1 is 10.
        QTest::newRow("D exponent") << "txtSeconds"
                                    << "1d1"
                                    << "10"
                                    << "0:15:10";
        // Reading stops at the comma, so only the 1 before it counts.
        QTest::newRow("comma is no point") << "txtMinutes"
                                           << "1,5"
                                           << "1"
                                           << "0:01:00";
        // A value too large for a double still ends up clamped to the 23-hour limit rather than
        // being rejected.
        QTest::newRow("beyond a double") << "txtHours"
                                         << "1e999"
                                         << "23"
                                         << "23:15:00";
        QTest::newRow("warning minutes") << "txtWarnMins"
                                         << "75"
                                         << "59"
                                         << "0:15:00";
        QTest::newRow("warning hours") << "txtWarnHrs"
                                       << "-1"
                                       << "0"
                                       << "0:15:00";
    }
    void fieldRules() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, preview);
        open();
        const QMap<QString, forms::TextBox*> fields = {
            {"txtHours", console->txtHours},       {"txtMinutes", console->txtMinutes},
            {"txtSeconds", console->txtSeconds},   {"txtWarnHrs", console->txtWarnHrs},
            {"txtWarnMins", console->txtWarnMins}, {"txtWarnSecs", console->txtWarnSecs}};
        // The row's field name selects the widget. QVERIFY catches a misspelt name, which would
        // otherwise give a null pointer.
        forms::TextBox* box = fields.value(field);
        QVERIFY(box);
        type(box, typed);
        QCOMPARE(box->text(), shown);
        QCOMPARE(console->lblSetTime->text(), preview);
    }

    // ReadNumber and WriteNumber are tested directly, without the dialog. The written column is
    // WriteNumber's text for the number parsed from the text column.
    void numberForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("written");
        // Blanks before and after the sign are skipped, the exponent applies (3.25 × 10 = 32.5),
        // and the trailing x ends the number.
        QTest::newRow("signed with exponent") << " - 3.25e1x" << -32.5 << "-32.5";
        QTest::newRow("plus sign") << "+7" << 7.0 << "7";
        QTest::newRow("second point stops") << "1.2.3" << 1.2 << "1.2";
        // An exponent letter with no digits after it is ignored.
        QTest::newRow("bare exponent letter") << "4e" << 4.0 << "4";
        QTest::newRow("empty") << "" << 0.0 << "0";
        QTest::newRow("hex without digits") << "&H" << 0.0 << "0";
        // Large and small values are written in exponent form, with a sign and at least two
        // exponent digits, as in 1E+15 and 1E-05.
        QTest::newRow("large") << "1e15" << 1e15 << "1E+15";
        QTest::newRow("small") << "0.00001" << 1e-5 << "1E-05";
        // The written text is rounded to fifteen significant digits.
        QTest::newRow("fifteen digits")
            << "0.1234567890123456789" << 0.1234567890123456789 << "0.123456789012346";
    }
    void numberForms() {
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(QString, written);
        QCOMPARE(console::ReadNumber(text), number);
        // Feeding the parsed value back in checks WriteNumber on exactly what ReadNumber produced.
        QCOMPARE(console::WriteNumber(console::ReadNumber(text)), written);
    }

    // Typing stops at a field's limit; text the program puts in is shown and saved whole,
    // and the user may still shorten it.
    void typingLimits() {
        // This message is longer than the paused field accepts from typing. It is set before open
        // so Form_Load puts it into the field.
        State.PausedMessage = "A PAUSE MESSAGE LONGER THAN TWELVE";
        open();
        // Typing stops at three characters, leaving "123". The Tab then clamps that to 59.
        type(console->txtWarnMins, "12345");
        QCOMPARE(console->txtWarnMins->text(), "59");  // "123", then clamped
        console->txtWarnSecs->setFocus();
        console->txtWarnSecs->selectAll();
        // No Tab follows here, so no clamping happens; the three-character limit shows on its own
        // as "987".
        QTest::keyClicks(console->txtWarnSecs, "98765");
        QCOMPARE(console->txtWarnSecs->text(), "987");

        QLineEdit* paused = console->txtPausedMessage;
        QCOMPARE(paused->text(), State.PausedMessage);
        paused->setFocus();
        // The cursor moves to the end without selecting, so a typed key would append rather than
        // replace.
        paused->end(false);
        // Text already over the limit accepts no more typing: the X is dropped.
        QTest::keyClicks(paused, "X");
        QCOMPARE(paused->text(), State.PausedMessage);
        // Deleting still works. Backspace removes the last character even though the text remains
        // over the limit.
        QTest::keyClick(paused, Qt::Key_Backspace);
        QCOMPARE(paused->text(), "A PAUSE MESSAGE LONGER THAN TWELV");

        // A paste fills up to the limit and no further.
        QLineEdit* timesUp = console->txtTimesUpMessage;
        // "END" plus nine of the ten pasted characters makes twelve, which shows the paste is cut
        // at a twelve-character limit.
        timesUp->setText("END");
        QApplication::clipboard()->setText("0123456789");
        timesUp->setFocus();
        timesUp->end(false);
        QTest::keySequence(timesUp, QKeySequence::Paste);
        QCOMPARE(timesUp->text(), "END012345678");

        // Save stores the shortened message whole, both in State and in Timer.ini.
        click(console->cmdSave);
        QCOMPARE(State.PausedMessage, "A PAUSE MESSAGE LONGER THAN TWELV");
        QCOMPARE(SettingsFile.GetKey("Settings", "PausedMessage", ""), State.PausedMessage);
    }

    void saveWithTheCountdownReady() {
        State.IsTicking = true;  // as a countdown left it before RESET... cleared by Save
        open();
        // Minutes become 20. Hours and seconds keep 0 and 0, so the set time is 0:20:00.
        type(console->txtMinutes, "20");
        // Thirty seconds are added to the default warning of 0:01:00, giving the 0:01:30 checked
        // below.
        type(console->txtWarnSecs, "30");
        console->txtTimesUpMessage->setText("DONE");
        console->txtPausedMessage->setText("WAIT");
        click(console->chkIsPopMessage);
        console->txtMessage->setText("Stop talking");
        click(console->cmdSave);

        QVERIFY(!console->isVisible());
        QCOMPARE(formatTime(State.SetTime), "0:20:00");
        QCOMPARE(formatTime(State.WarnTime), "0:01:30");
        // RemainingTime takes the new set time because ResetOnSave was true when the console
        // opened.
        QCOMPARE(formatTime(State.RemainingTime), "0:20:00");
        QCOMPARE(State.TimesUpMessage, "DONE");
        QCOMPARE(State.PausedMessage, "WAIT");
        QVERIFY(State.IsPopMessage);
        QCOMPARE(State.PopMessage, "Stop talking");
        QVERIFY(!State.IsTicking);
        // Both the small and the big timer labels on the main window show the new time after Save.
        QCOMPARE(form->lblTimer->text(), "0:20:00");
        QCOMPARE(form->lblTimerBig->Caption(), "0:20:00");

        // Save writes its keys in this order. PrefLeft and PrefTop come last; closing without
        // saving writes only these two (see 632).
        QCOMPARE(keysOf("Settings"),
                 QStringList({"SetTime", "WarnTime", "TimesUpMessage", "PausedMessage",
                              "IsPopMessage", "PopMessage", "IsWarning", "PrefLeft", "PrefTop"}));
        QCOMPARE(SettingsFile.GetKey("Settings", "SetTime", ""), "0:20:00");
        QCOMPARE(SettingsFile.GetKey("Settings", "WarnTime", ""), "0:01:30");
        QCOMPARE(SettingsFile.GetKey("Settings", "TimesUpMessage", ""), "DONE");
        QCOMPARE(SettingsFile.GetKey("Settings", "PausedMessage", ""), "WAIT");
        // Flags are written as "True" and "False".
        QCOMPARE(SettingsFile.GetKey("Settings", "IsPopMessage", ""), "True");
        QCOMPARE(SettingsFile.GetKey("Settings", "PopMessage", ""), "Stop talking");
        QCOMPARE(SettingsFile.GetKey("Settings", "IsWarning", ""), "True");
    }

    // A countdown that made its first step keeps running from where it is; the new set
    // time shows at the next RESET.
    void saveWhileCounting() {
        // Start the countdown, move the driven clock one second, and run one timer step by hand,
        // so the countdown has made its first step.
        form->bGo_Click();
        clock.now += 1;
        form->t_Timer();
        QCOMPARE(form->lblTimer->text(), "0:14:59");
        open();
        // The countdown has moved away from the set time, so Save must not reset it.
        QVERIFY(!console->ResetOnSave());
        type(console->txtMinutes, "5");
        click(console->cmdSave);
        QCOMPARE(formatTime(State.SetTime), "0:05:00");
        // The remaining time is kept and the timer stays active. Only the set time changes.
        QCOMPARE(formatTime(State.RemainingTime), "0:14:59");
        QCOMPARE(form->lblTimer->text(), "0:14:59");
        QVERIFY(form->t.isActive());
        // RESET takes the newly saved set time.
        form->bReset_Click();
        QCOMPARE(form->lblTimer->text(), "0:05:00");
    }

    void saveWithTheWarningOffAndAnEmptyMessage() {
        open();
        // Unchecking the box disables the warning fields but leaves their text in place.
        click(console->chkIsWarning);
        QVERIFY(!console->txtWarnHrs->isEnabled());
        // setText skips the Tab normalisation. With hours and seconds at 0, the 45 minutes are
        // saved as 0:45:00 even though the field is disabled.
        console->txtWarnMins->setText("45");  // still read by Save
        console->txtTimesUpMessage->clear();
        click(console->cmdSave);
        QVERIFY(!State.IsWarning);
        QCOMPARE(formatTime(State.WarnTime), "0:45:00");
        QCOMPARE(State.TimesUpMessage, "");
        QCOMPARE(SettingsFile.GetKey("Settings", "IsWarning", ""), "False");
        QCOMPARE(SettingsFile.GetKey("Settings", "WarnTime", ""), "0:45:00");
        // An empty message is still written, as a key with nothing after '=', and the file's lines
        // end in CRLF.
        QVERIFY(settingsFile().contains("\r\nTimesUpMessage=\r\n"));
    }

    // Save rounds halves to even; a field the user never left is taken as it stands: its
    // number carries over as a clock does, and text that is no number keeps the old time.
    void saveTakesTheFieldsAsTheyStand_data() {
        // Fields are filled with setText and Save is called directly. No field is left, so none is
        // normalised before Save reads it.
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("saved");
        QTest::newRow("halves to even down") << "0"
                                             << "12.5"
                                             << "0"
                                             << "0:12:00";
        QTest::newRow("halves to even up") << "0"
                                           << "13.5"
                                           << "0"
                                           << "0:14:00";
        // Seventy-five minutes carry over into 1 hour and 15 minutes.
        QTest::newRow("minutes carry") << "0"
                                       << "75"
                                       << "0"
                                       << "1:15:00";
        // The time wraps at 24 hours: 30 hours saves as 6:00:00.
        QTest::newRow("hours wrap") << "30"
                                    << "0"
                                    << "0"
                                    << "6:00:00";
        // A negative value borrows from the day: −5 minutes before 0:00:00 is 23:55:00.
        QTest::newRow("negative borrows") << "0"
                                          << "-5"
                                          << "0"
                                          << "23:55:00";
        // Without the Tab normalisation, "1 5" counts as no number here, so the old 0:15:00 stays.
        // In fieldRules, leaving the field turned the same text into 15.
        QTest::newRow("no number keeps it") << "0"
                                            << "1 5"
                                            << "0"
                                            << "0:15:00";
        // 40000 lies beyond the 16-bit range, so Save keeps the old time rather than carrying it
        // over.
        QTest::newRow("beyond 16 bits keeps it") << "0"
                                                 << "40000"
                                                 << "0"
                                                 << "0:15:00";
    }
    void saveTakesTheFieldsAsTheyStand() {
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, saved);
        open();
        console->txtHours->setText(hours);
        console->txtMinutes->setText(minutes);
        console->txtSeconds->setText(seconds);
        console->cmdSave_Click();
        QCOMPARE(formatTime(State.SetTime), saved);
        QCOMPARE(SettingsFile.GetKey("Settings", "SetTime", ""), saved);
    }

    // Cancel, the close button and Escape keep every setting and save only the place.
    void closingWithoutSave_data() {
        // Each of the three ways of closing is chosen by an integer in the row.
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("close button") << 1;
        QTest::newRow("Escape") << 2;
    }
    void closingWithoutSave() {
        QFETCH(int, how);
        open();
        type(console->txtMinutes, "42");
        click(console->chkIsWarning);
        console->txtPausedMessage->setText("edited");
        if (how == 0) click(console->cmdCancel);
        if (how == 1) console->close();
        if (how == 2) QTest::keyClick(console->txtPausedMessage, Qt::Key_Escape);
        QVERIFY(!console->isVisible());

        // Only the dialog's place was written. No setting key appears in the Settings section.
        QCOMPARE(keysOf("Settings"), QStringList({"PrefLeft", "PrefTop"}));
        QCOMPARE(formatTime(State.SetTime), "0:15:00");
        QVERIFY(State.IsWarning);
        QCOMPARE(State.PausedMessage, "PAUSED");
        // Reopening reloads from State, so the unsaved edits made before closing are gone.
        open();
        QCOMPARE(console->txtMinutes->text(), "15");
        QVERIFY(console->chkIsWarning->isChecked());
        QCOMPARE(console->txtPausedMessage->text(), "PAUSED");
    }

    // The dialog's outer top-left corner is kept in twips and comes back at the next
    // opening; an edge that is no number centres the dialog on the screen that way.
    void placeKeptAcrossOpenings() {
        open();
        // At 15 twips per pixel, 1500 twips is 100 pixels.
        QCOMPARE(console->pos(), QPoint(100, 100));  // 1500 twips by default
        console->move(210, 120);
        click(console->cmdCancel);
        // Positions are stored as 15 twips per pixel: 210 × 15 = 3150 and 120 × 15 = 1800.
        QCOMPARE(SettingsFile.GetKey("Settings", "PrefLeft", ""), "3150");
        QCOMPARE(SettingsFile.GetKey("Settings", "PrefTop", ""), "1800");
        open();
        QCOMPARE(console->pos(), QPoint(210, 120));

        // A left edge that is no number makes the dialog centre horizontally, while the top edge
        // still applies: 4500 / 15 = 300.
        SettingsFile.SaveKey("Settings", "PrefLeft", "left");
        SettingsFile.SaveKey("Settings", "PrefTop", "4500");
        open();
        const QRect screen = console->screen()->availableGeometry();
        QCOMPARE(console->pos(), QPoint(screen.center().x() - console->width() / 2, 300));
    }

    // Alt+S and Alt+C act as the buttons; the field being left is normalised first.
    // Enter clicks the button that has the focus.
    void keyboard_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Alt+S") << "alt+s" << true;
        QTest::newRow("Alt+C") << "alt+c" << false;
        QTest::newRow("Enter on Save") << "enter save" << true;
        QTest::newRow("Enter on Cancel") << "enter cancel" << false;
    }
    void keyboard() {
        QFETCH(QString, keys);
        QFETCH(bool, saved);
        open();
        console->txtMinutes->setFocus();
        console->txtMinutes->selectAll();
        // The "75" is typed without leaving the field. Only the pre-save normalisation can clamp
        // it to 59, which gives the 0:59:00 checked at 687.
        QTest::keyClicks(console->txtMinutes, "75");
        if (keys == "alt+s") QTest::keyClick(console->txtMinutes, Qt::Key_S, Qt::AltModifier);
        if (keys == "alt+c") QTest::keyClick(console->txtMinutes, Qt::Key_C, Qt::AltModifier);
        if (keys.startsWith("enter")) {
            gxButton* button = keys.endsWith("save") ? console->cmdSave : console->cmdCancel;
            // The focus is moved with a Tab reason. The Return key then goes to that button.
            button->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(button->hasFocus());
            QTest::keyClick(button, Qt::Key_Return);
        }
        // QTRY is used because the dialog may close through queued events.
        QTRY_VERIFY(!console->isVisible());
        QCOMPARE(formatTime(State.SetTime), saved ? "0:59:00" : "0:15:00");
        // After a cancel, SetTime is absent from Timer.ini.
        QCOMPARE(keysOf("Settings").contains("SetTime"), saved);
    }

    // The plain labels and the picture on the banner let the mouse through; the hyperlink
    // labels take it, and a click opens their address.
    void banner() {
        open();
        gxLabel* banner = console->gxLabel1;
        QVERIFY(banner->Gradient());
        // childAt finds no child at the centre of these widgets, so a click there reaches the
        // banner label itself.
        for (QWidget* w :
             {(QWidget*)console->pic, (QWidget*)console->Label7, (QWidget*)console->Label8,
              (QWidget*)console->Label9, (QWidget*)console->lblVer})
            QCOMPARE(banner->childAt(w->geometry().center()), nullptr);
        QCOMPARE(banner->childAt(console->gxLabel3->geometry().center()), console->gxLabel3);
        QCOMPARE(console->pic->size(), QSize(32, 32));

        QStringList opened;
        // A recorder replaces the shell opener, so clicks only collect the URLs. Returning true
        // reports that the opening succeeded.
        forms::setShellOpener([&](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        click(console->gxLabel3);
        click(console->gxLabel2);
        // An empty opener is passed back before opened goes out of scope, so the recorder that
        // captures it does not stay installed.
        forms::setShellOpener({});
        QCOMPARE(opened, QStringList({about::WebsiteUrl, about::EmailUrl}));
        QVERIFY(QString(about::EmailUrl).startsWith("mailto:"));

        // Sized to their text at their left edge, right-aligned ones too.
        const QFontMetrics metrics(console->Label1->font());
        // These positions and widths are in pixels. A label's width equals the advance of its text
        // in its own font.
        QCOMPARE(console->Label1->x(), 86);
        QCOMPARE(console->Label1->width(), metrics.horizontalAdvance("Pause message:"));
        QCOMPARE(console->lblVer->x(), 185);
    }

    // The modal console runs its own event loop, in which the countdown goes on.
    void countdownGoesOnWhileOpen() {
        form->bGo_Click();
        // A zero-delay single shot runs only once the event loop turns. Here that is inside the
        // dialog's modal loop, because Show at 732 blocks.
        QTimer::singleShot(0, this, [this] {
            auto* dialog = qobject_cast<Prefs*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            clock.now += 1;
            // QTRY spins events while it waits, so the main window's timer ticks inside the modal
            // loop and picks up the second added to clock.now.
            QTRY_COMPARE(form->lblTimer->text(), "0:14:59");
            // Cancel ends the modal loop, and only then does Show return to the lines below.
            dialog->cmdCancel_Click();
        });
        Prefs::Show(form.get(), [this] { form->UpdateTime(); });
        QCOMPARE(form->lblTimer->text(), "0:14:59");
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// QTEST_MAIN creates the application object and runs every private slot of ConsoleTest. init runs
// before each test and cleanup after it.
QTEST_MAIN(ConsoleTest)
#include "tst_console.moc"
