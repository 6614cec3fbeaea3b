// How the command line and a time argument read: every accepted form with its seconds,
// every rejected one with the line it gets.
#include "remote/CommandLine.h"
#include "remote/TimeArgument.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// The command line as one comparable text: "time=300 go pause status", or the error.
QString described(const remote::CommandLine& c) {
    // An error wins over every other field. The "error with more" prefix makes any row that
    // expects plain "error: ..." also prove the parser cleared everything else on the result.
    if (!c.error.isEmpty()) {
        // Nothing else may hold beside an error, or a caller could act on half of it.
        if (c.help || c.version || c.check || c.status || c.time || c.until ||
            !c.actions.isEmpty() || !c.additions.isEmpty() || c.web || c.agenda || c.segment ||
            c.report)
            return "error with more: " + c.error;
        return "error: " + c.error;
    }
    // Each action's name is found by its numeric value, so this list follows the order of the
    // action values. A new action needs its name added here, in its place.
    static const char* names[] = {"go", "pause", "reset", "console", "exit", "next", "previous"};
    // Parts come out in a fixed order, not the order given, which is why "--pause 5" reads
    // "time=300 pause". Only actions and additions keep their order among themselves.
    QStringList parts;
    if (c.help) parts << "help";
    if (c.version) parts << "version";
    if (c.check) parts << "check";
    // Agenda and message are optional strings. A message that is present but empty still prints as
    // "message=", so a hide request reads differently from no message at all.
    if (c.agenda) parts << "agenda=" + *c.agenda;
    if (c.segment) parts << QString("segment=%1").arg(*c.segment);
    if (c.time) parts << QString("time=%1").arg(*c.time);
    // The time of day always prints with seconds, so "--until=14:30" reads "until=14:30:00". The
    // am and pm forms come out in 24-hour form.
    if (c.until) parts << "until=" + c.until->toString("HH:mm:ss");
    for (const auto action : c.actions) parts << names[int(action)];
    for (const int seconds : c.additions) parts << QString("add=%1").arg(seconds);
    if (c.message) parts << "message=" + *c.message;
    if (c.flash) parts << "flash";
    if (c.status) parts << "status";
    if (c.report) parts << "report";
    // "=port" is printed only when a port was given, and " lan" only for the network flag, so
    // "--web=65535 --web-lan" reads "web=65535 lan".
    if (c.web)
        parts << QString("web%1%2")
                     .arg(c.webPort ? QString("=%1").arg(*c.webPort) : QString())
                     .arg(c.webLan ? " lan" : "");
    // An empty command line joins to an empty string, which the "nothing" row expects.
    return parts.join(' ');
}

}  // namespace

// Each *_data slot fills rows. The slot of the same name without the suffix fetches those columns
// by name and checks one row per run.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // A row holds the text, the expected seconds and the expected error. An accepted row expects
    // an empty error, and a rejected row expects -1 seconds.
    void timeForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("error");

        // addRow puts the input into the row name, so a failing case is named by its own text.
        const auto accepted = [](const char* text, int seconds) {
            QTest::addRow("accepted \"%s\"", text) << QString::fromUtf8(text) << seconds << "";
        };
        accepted("5", 300);
        accepted("05", 300);
        accepted("90", 5400);
        accepted("1439", 86340);
        // Blanks around the text are dropped, and a bare count is minutes: 7 gives 7 * 60 = 420.
        accepted(" 7 ", 420);
        accepted("5:30", 330);
        accepted("0:01", 1);
        accepted("90:00", 5400);
        // Three fields are hours, minutes and seconds: 1:05:30 is 3600 + 300 + 30 = 3930.
        accepted("1:05:30", 3930);
        accepted("0:00:01", 1);
        accepted("23:59:59", 86399);
        accepted("90s", 90);
        accepted("10m", 600);
        accepted("2H", 7200);
        accepted("1h30m", 5400);
        accepted("1h 5m 30s", 3930);
        // After a larger unit, a smaller one may run past its usual span: 1h 90s is 3600 + 90 =
        // 3690.
        accepted("1h 90s", 3690);
        // Natural forms: unit words in any case, a last count without its unit, fractions.
        accepted("5min", 300);
        accepted("5 min", 300);
        accepted("5 Minutes", 300);
        accepted("1 hour 1 minute 1 second", 3661);
        accepted("2 hrs 5 mins 3 secs", 7503);
        accepted("1h30", 5400);
        accepted("1h 30", 5400);
        accepted("1hr30min", 5400);
        // A last count without a unit takes the next smaller unit: 2m30 is 120 + 30 = 150, and the
        // trailing 30 in 1h5m30 is seconds.
        accepted("2m30", 150);
        accepted("1h5m30", 3930);
        accepted("1m30s", 90);
        accepted("1.5h", 5400);
        accepted("1.50H", 5400);
        accepted("2.5m", 150);
        // Fractions add across parts: 0.5 min is 30 seconds, and 30 sec more makes 60. 0.0025h is
        // 3600 * 0.0025 = 9 seconds exactly.
        accepted("0.5 min 30 sec", 60);
        accepted("0.0025h", 9);

        const auto rejected = [](const char* text, const char* error) {
            QTest::addRow("rejected \"%s\"", text) << QString::fromUtf8(text) << -1 << error;
        };
        // These are shared message tails for the loops below, which build each expected error as
        // time "TEXT" followed by the tail.
        const char* range = "must lie between 0:00:01 and 23:59:59";
        const char* unreadable = "is not a time; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m";
        rejected("", "the time is empty");
        rejected("  ", "the time is empty");
        // A leading minus is reported as negative, for clock forms too.
        rejected("-5", "time \"-5\" is negative");
        rejected("-0:30", "time \"-0:30\" is negative");
        // Clock fields after the first must lie from 0 to 59.
        rejected("1:75", "time \"1:75\" has seconds beyond 59");
        rejected("1:00:60", "time \"1:00:60\" has seconds beyond 59");
        rejected("1:60:00", "time \"1:60:00\" has minutes beyond 59");
        // Zero and anything of a full day or more is out of range: 24.0h and 1440 min both reach
        // 86400 seconds. A count too long for any integer gets the range message rather than the
        // unreadable one.
        for (const char* text :
             {"0", "0:00", "0:00:00", "0s", "24:00:00", "1440", "24h", "99999999999999999999",
              "24.0h", "1440 min", "0.0h", "1234567890.5h"})
            QTest::addRow("rejected \"%s\"", text)
                << QString(text) << -1 << QString("time \"%1\" %2").arg(text, range);
        // These rows set the grammar's limits. Clock fields after the first need two digits, and
        // units go from larger to smaller without repeats. A fraction needs a unit and digits on
        // both sides of its point. Bare counts may not follow one another or a seconds part.
        for (const char* text :
             {"abc",        "5:3",  "1:5:30", "1.5",    "5x",      "30s 1m",  "1m1m",     "h",
              "5:30:00:00", "5 mn", "5minx",  "5 m in", "1min 1m", "1s30",    "1h 30 20", "1 30",
              "5.",         ".5h",  "1..5h",  "1.5.5h", "1:30.5",  "1h 5:30", "1,5h"})
            QTest::addRow("rejected \"%s\"", text)
                << QString(text) << -1 << QString("time \"%1\" %2").arg(text, unreadable);
        // A fraction is taken only where it comes to whole seconds.
        for (const char* text : {"1.01m", "1.5s", "0.00001h", "0.5m 0.5s", "2m30.5"})
            QTest::addRow("rejected \"%s\"", text)
                << QString(text) << -1
                << QString("time \"%1\" is not a whole number of seconds").arg(text);
        // Digits of other scripts are not taken for numbers.
        rejected("\u0665",
                 "time \"\u0665\" is not a time; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m");
        // A message stays one line, whatever the text held.
        rejected("5\nm", "time \"5?m\" is not a time; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m");
        // Refused before the patterns see it, however it goes on.
        QTest::newRow("rejected: 1h and 200000 blanks")
            << "1h" + QString(200000, u' ') << -1
            << QString("time \"1h%1...\" is longer than 64 characters").arg(QString(38, u' '));
        // Text over 40 characters is quoted by its first 40 followed by "...". The error still
        // says why the whole text failed.
        rejected("1234567890123456789012345678901234567890abc",
                 "time \"1234567890123456789012345678901234567890...\" is not a time; write 5, "
                 "5:30, 1:05:30, 90s, 10m or 1h30m");
    }

    // The parse result holds optional seconds and an error text. value_or(-1) lets one column
    // cover both outcomes.
    void timeForms() {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QFETCH(QString, error);
        const remote::TimeArgument parsed = remote::parseTimeArgument(text);
        QCOMPARE(parsed.error, error);
        QCOMPARE(parsed.seconds.value_or(-1), seconds);
    }

    // Each row gives the arguments after the program name, and the text described() should make of
    // the result.
    void commandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("go") << QStringList{"--go"} << "go";
        QTest::newRow("single dash") << QStringList{"-pause"} << "pause";
        QTest::newRow("in the order given")
            << QStringList{"--reset", "--go", "--pause", "--go"} << "reset go pause go";
        QTest::newRow("console and exit") << QStringList{"--console", "--exit"} << "console exit";
        QTest::newRow("time") << QStringList{"1h 5m 30s"} << "time=3930";
        // A time may stand anywhere among the options and still prints first.
        QTest::newRow("time after options") << QStringList{"--pause", "5"} << "time=300 pause";
        // After "--" every argument is read as a time, so "--web=80" further down is refused as a
        // negative time.
        QTest::newRow("time after --") << QStringList{"--", "10m"} << "time=600";
        QTest::newRow("time with a unit word") << QStringList{"--go", "5 min"} << "time=300 go";
        QTest::newRow("status") << QStringList{"--status", "--go"} << "go status";
        QTest::newRow("help") << QStringList{"-h"} << "help";
        QTest::newRow("version") << QStringList{"--version"} << "version";
        QTest::newRow("check") << QStringList{"--check"} << "check";

        // One unknown option fails the whole line, even when the other arguments are valid.
        QTest::newRow("unknown option")
            << QStringList{"--go", "--bogus", "5"} << "error: unknown option \"--bogus\"";
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << "error: unknown option \"-x\"";
        // --help-all is refused like any other unknown option.
        QTest::newRow("Qt's help of all options")
            << QStringList{"--help-all"} << "error: unknown option \"--help-all\"";
        // A flag that takes no value refuses "=value" rather than ignoring it.
        QTest::newRow("value on a flag")
            << QStringList{"--go=5"} << "error: unexpected value after '--go'";
        // The error quotes both times in the order they were given.
        QTest::newRow("two times") << QStringList{"5", "--go", "10"}
                                   << "error: two times given (\"5\" and \"10\"); give at most one";
        // "-5" after --go is read as a time, not as an unknown short option, so it gets the
        // negative-time message.
        QTest::newRow("negative") << QStringList{"--go", "-5"} << "error: time \"-5\" is negative";
        QTest::newRow("negative after --")
            << QStringList{"--", "-5"} << "error: time \"-5\" is negative";
        QTest::newRow("empty") << QStringList{""} << "error: the time is empty";
        QTest::newRow("bad time") << QStringList{"--pause", "1:75"}
                                  << "error: time \"1:75\" has seconds beyond 59";
        // --until takes its value after "=" or as the next argument.
        QTest::newRow("until") << QStringList{"--until=14:30", "--pause"} << "until=14:30:00 pause";
        QTest::newRow("until with seconds")
            << QStringList{"--until", "14:30:15"} << "until=14:30:15";
        QTest::newRow("until, afternoon") << QStringList{"--until=2:30pm"} << "until=14:30:00";
        QTest::newRow("until, afternoon with a blank")
            << QStringList{"--until=2:30 PM"} << "until=14:30:00";
        // 12am is midnight and 12pm is noon, both printed in 24-hour form.
        QTest::newRow("until midnight") << QStringList{"--until=12:00am"} << "until=00:00:00";
        QTest::newRow("until noon") << QStringList{"--until=12:00 pm"} << "until=12:00:00";
        // A time and --until cannot both be given.
        QTest::newRow("until and a time") << QStringList{"--until=14:30", "5"}
                                          << "error: a time and --until given; give one of them";
        QTest::newRow("until, hour beyond 23")
            << QStringList{"--until=24:00"} << "error: time of day \"24:00\" has hours beyond 23";
        QTest::newRow("until, minutes beyond 59")
            << QStringList{"--until=14:60"} << "error: time of day \"14:60\" has minutes beyond 59";
        // With am or pm, the hour must lie from 1 to 12.
        QTest::newRow("until, 13pm") << QStringList{"--until=13:00pm"}
                                     << "error: time of day \"13:00pm\" has an hour that is not 1 "
                                        "to 12 before am or pm";
        const char* notAClock = "is not a time of day; write 14:30, 14:30:15 or 2:30pm";
        // A duration, a one-digit minute and trailing words all get the same hint about clock
        // forms.
        QTest::newRow("until, a duration")
            << QStringList{"--until=30m"}
            << QString("error: time of day \"30m\" %1").arg(notAClock);
        QTest::newRow("until, one minute digit")
            << QStringList{"--until=14:3"}
            << QString("error: time of day \"14:3\" %1").arg(notAClock);
        QTest::newRow("until, words after")
            << QStringList{"--until=2:30 tea"}
            << QString("error: time of day \"2:30 tea\" %1").arg(notAClock);
        QTest::newRow("until, empty")
            << QStringList{"--until="} << "error: the time of day is empty";
        // The message may hold commas and blanks. described() prints it after the actions, not
        // where it was given.
        QTest::newRow("message") << QStringList{"--message=Wrap up, please", "--go"}
                                 << "go message=Wrap up, please";
        QTest::newRow("message, flashing")
            << QStringList{"--flash", "--message", "Louder"} << "message=Louder flash";
        // A number is kept as the message text and shown unchanged.
        QTest::newRow("stock message by number") << QStringList{"--message=3"} << "message=3";
        // An empty message is accepted and stays present, which makes it a hide.
        QTest::newRow("message hidden") << QStringList{"--message="} << "message=";
        QTest::newRow("message of 120 characters")
            << QStringList{"--message=" + QString(120, 'x')} << "message=" + QString(120, 'x');
        // The limit counts characters, not UTF-16 units: 120 emoji take 240 units and still pass.
        QTest::newRow("message of 120 characters, emoji")
            << QStringList{"--message=" + QString::fromUtf8("\U0001F600").repeated(120)}
            << "message=" + QString::fromUtf8("\U0001F600").repeated(120);
        // At 121 characters the message is refused, quoted by its first 40 characters followed by
        // "...".
        QTest::newRow("message of 121 characters")
            << QStringList{"--message=" + QString(121, 'x')}
            << "error: cannot show \"" + QString(40, 'x') +
                   "...\": the message has 121 characters; at most 120 are shown";
        // Control characters in the quoted message show as '?', so the error stays on one line.
        QTest::newRow("message of two lines")
            << QStringList{"--message=a\nb"}
            << "error: cannot show \"a?b\": the message must be one line, without control "
               "characters";
        // A message of only blanks counts as empty and is refused, unlike "--message=", which is
        // kept as a hide.
        QTest::newRow("message of blanks")
            << QStringList{"--message=  "} << "error: cannot show \"  \": the message is empty";
        // --flash needs a message with text. The empty message, a hide, does not count.
        QTest::newRow("flash without a message")
            << QStringList{"--flash"}
            << "error: --flash goes with a message: --message=TEXT --flash";
        QTest::newRow("flash with a hide")
            << QStringList{"--message=", "--flash"}
            << "error: --flash goes with a message: --message=TEXT --flash";
        QTest::newRow("web") << QStringList{"--web"} << "web";
        QTest::newRow("web on a port") << QStringList{"--web=8080", "--go"} << "go web=8080";
        QTest::newRow("web single dash") << QStringList{"-web=1"} << "web=1";
        QTest::newRow("web on the network") << QStringList{"--web-lan"} << "web lan";
        QTest::newRow("web on the network, port")
            << QStringList{"--web=65535", "--web-lan"} << "web=65535 lan";
        QTest::newRow("web with a time") << QStringList{"5", "--web"} << "time=300 web";
        // Zero, values above 65535, words, an empty value, negatives and six digits all get the
        // same port message.
        for (const char* port : {"0", "65536", "http", "", "-1", "123456"})
            QTest::addRow("web port \"%s\"", port)
                << QStringList{QString("--web=") + port}
                << QString("error: web port \"%1\" is not a port; give a number from 1 to 65535")
                       .arg(port);
        // The port is set only through --web=PORT; --web-port is unknown.
        QTest::newRow("the port's inner name")
            << QStringList{"--web-port=80"} << "error: unknown option \"--web-port=80\"";
        QTest::newRow("web port after --")
            << QStringList{"--", "--web=80"} << "error: time \"--web=80\" is negative";
    }

    // The agenda's path goes on absolute, for a timer whose working folder is another; moves
    // are actions in the order given, a segment is a number from 1.
    void agendaOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // A relative agenda path is resolved against the working folder at parse time, so the
        // expected text is built from that same folder.
        const QString here = QDir::currentPath();
        QTest::newRow("relative file")
            << QStringList{"--agenda=talks.csv"} << "agenda=" + here + "/talks.csv";
        QTest::newRow("file up a folder, as a separate value")
            << QStringList{"--agenda", "../x/talks.csv", "--go"}
            << "agenda=" + QFileInfo(here + "/../x/talks.csv").absoluteFilePath() + " go";
        // An absolute path is kept as given, blanks and all.
        QTest::newRow("absolute file")
            << QStringList{"--agenda=/tmp/a b.csv"} << "agenda=/tmp/a b.csv";
        QTest::newRow("moves in the order given")
            << QStringList{"--next", "--go", "--previous", "--next"} << "next go previous next";
        QTest::newRow("segment") << QStringList{"--segment=3", "--go"} << "segment=3 go";
        // Leading zeros are dropped: "02" is segment 2.
        QTest::newRow("segment, leading zero") << QStringList{"--segment", "02"} << "segment=2";
        // described() prints report after status, whatever order they were given in.
        QTest::newRow("report with status")
            << QStringList{"--report", "--status"} << "status report";
        QTest::newRow("no file") << QStringList{"--agenda="}
                                 << "error: the agenda file's name is empty";
        // A value-taking option at the end of the line reports its missing value.
        QTest::newRow("no value") << QStringList{"--segment"}
                                  << "error: missing value after '--segment'";
        // Zero, negatives, an empty value, words, fractions and numbers too large are all refused
        // with one message.
        for (const char* n : {"0", "-1", "", "two", "1.5", "99999999999"})
            QTest::addRow("segment \"%s\"", n)
                << QStringList{QString("--segment=") + n}
                << QString(
                       "error: segment \"%1\" is not a segment's number; give 1 for the "
                       "first")
                       .arg(n);
    }
    // Checks both the described text and whether the parsed line would ask a timer for something.
    void agendaOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // The parser takes the whole argument list with the program name first, as the process
        // receives it.
        arguments.prepend("vandrelix-timer");
        const remote::CommandLine c = remote::parseCommandLine(arguments);
        QCOMPARE(described(c), expected);
        // Only the report, as the status, asks nothing of a timer that would start one.
        QCOMPARE(c.asksATimer(), c.error.isEmpty() && !c.report);
    }

    // --add takes the time forms with a sign; each amount goes after the actions.
    void additions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // An amount without a sign adds time.
        QTest::newRow("minutes") << QStringList{"--add=1m"} << "add=60";
        QTest::newRow("taken away") << QStringList{"--add=-30s"} << "add=-30";
        QTest::newRow("plus sign, minutes and seconds") << QStringList{"--add=+1:00"} << "add=60";
        QTest::newRow("hours") << QStringList{"--add=-1:05:30"} << "add=-3930";
        QTest::newRow("as a separate value") << QStringList{"--add", "90s"} << "add=90";
        QTest::newRow("natural form") << QStringList{"--add=-1.5 min"} << "add=-90";
        QTest::newRow("hours and bare minutes") << QStringList{"--add", "+1h30"} << "add=5400";
        // The largest amount is the top of the time range, 86399 seconds, in either direction.
        QTest::newRow("most") << QStringList{"--add=-23:59:59"} << "add=-86399";
        // Additions print after actions and keep their order. "-5" is a bare count of minutes, so
        // it gives -5 * 60 = -300.
        QTest::newRow("twice, with actions")
            << QStringList{"--add=1m", "--go", "--add=-5"} << "go add=60 add=-300";
        const char* unreadable = "is not a time; write 5, 5:30, 1:05:30, 90s, 10m or 1h30m";
        QTest::newRow("nothing to add")
            << QStringList{"--add=0"}
            << "error: cannot add \"0\": time \"0\" must lie between 0:00:01 and 23:59:59";
        // The sign is removed before the time is read. The inner error quotes "24h" without it,
        // while the outer one quotes the value as given.
        QTest::newRow("a day") << QStringList{"--add=+24h"}
                               << "error: cannot add \"+24h\": time \"24h\" must lie between "
                                  "0:00:01 and 23:59:59";
        // Only one sign is removed. The second sign stays with "-5" for the time reader, which
        // calls it negative.
        QTest::newRow("two signs")
            << QStringList{"--add=--5"} << "error: cannot add \"--5\": time \"-5\" is negative";
        QTest::newRow("no number")
            << QStringList{"--add=-"} << "error: cannot add \"-\": the time is empty";
        QTest::newRow("empty") << QStringList{"--add="}
                               << "error: cannot add \"\": the time is empty";
        QTest::newRow("words")
            << QStringList{"--add=soon"}
            << QString("error: cannot add \"soon\": time \"soon\" %1").arg(unreadable);
        QTest::newRow("no value") << QStringList{"--add"} << "error: missing value after '--add'";
        QTest::newRow("part of a second")
            << QStringList{"--add=+0.5s"}
            << "error: cannot add \"+0.5s\": time \"0.5s\" is not a whole number of seconds";
        // One bad amount fails the whole line, even after good ones.
        QTest::newRow("bad beside good")
            << QStringList{"--go", "--add=1m", "--add=1:75"}
            << "error: cannot add \"1:75\": time \"1:75\" has seconds beyond 59";
    }
    void additions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        arguments.prepend("vandrelix-timer");
        const remote::CommandLine c = remote::parseCommandLine(arguments);
        QCOMPARE(described(c), expected);
        // None of these rows holds a report, so each line that parses without error asks a timer.
        QCOMPARE(c.asksATimer(), c.error.isEmpty());
    }

    // Only the described text is compared here; asksATimer is checked in the agenda and addition
    // slots.
    void commandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        arguments.prepend("vandrelix-timer");
        QCOMPARE(described(remote::parseCommandLine(arguments)), expected);
    }

    // Every listed option and example must appear in the help text. QVERIFY2 names the first one
    // missing, since a failure ends the slot.
    void helpNamesEveryOption() {
        const QString help = remote::helpText();
        for (const char* option :
             {"--help", "--version", "--go", "--pause", "--reset", "--console", "--exit",
              "--status", "[time]", "1h30m", "--web", "--web-lan", "--add", "--check", "--agenda",
              "--next", "--previous", "--segment", "--report"})
            QVERIFY2(help.contains(option), option);
    }
};

// QTEST_GUILESS_MAIN builds a main around a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
