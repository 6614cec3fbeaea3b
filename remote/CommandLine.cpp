#include "remote/CommandLine.h"

#include "main/SpeakerMessage.h"
#include "remote/ClockArgument.h"
#include "remote/TimeArgument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace remote {

namespace {

struct ActionOption {
    const char* name;
    CommandLine::Action action;
    const char* description;
};

// The descriptions are translated where the help is made, once the translator is installed.
constexpr ActionOption ActionOptions[] = {
    //: GO! is the window's button: say it as the button says it.
    {"go", CommandLine::Action::Go,
     QT_TRANSLATE_NOOP("CommandLine", "Start the countdown, as GO! does.")},
    //: PAUSE is the window's button: say it as the button says it.
    {"pause", CommandLine::Action::Pause,
     QT_TRANSLATE_NOOP("CommandLine", "Hold the countdown, as PAUSE does.")},
    //: RESET is the window's button: say it as the button says it.
    {"reset", CommandLine::Action::Reset,
     QT_TRANSLATE_NOOP("CommandLine", "Put the set time back, as RESET does.")},
    {"console", CommandLine::Action::Console,
     QT_TRANSLATE_NOOP("CommandLine", "Open the Timer Console.")},
    //: EXIT is the window's button: say it as the button says it.
    {"exit", CommandLine::Action::Exit,
     QT_TRANSLATE_NOOP("CommandLine", "End the timer, as EXIT does.")},
    {"next", CommandLine::Action::Next,
     QT_TRANSLATE_NOOP("CommandLine",
                       "Make the agenda's next segment ready; nothing after the last.")},
    {"previous", CommandLine::Action::Previous,
     QT_TRANSLATE_NOOP("CommandLine",
                       "Make the agenda's previous segment ready; nothing before the first.")},
};

// Option names, value names (TEXT, PORT), Timer.ini and its sections, and the examples are what
// the program reads or prints: the translator comments say so where a text holds them.
void describe(QCommandLineParser& parser) {
    // "-go" is --go, not -g -o.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The path ~/.config/vandrelix-timer stays as it is.
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "A countdown timer on the desktop. One timer runs per settings folder (the "
        "program's own, or ~/.config/vandrelix-timer for an installed package): when it runs "
        "already, the options are handed to it, and a start with none brings it to the "
        "front."));
    // Qt's own help option would also offer --help-all, about options it does not take here.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QCoreApplication::translate("CommandLine", "Show this help and end.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Show the version and end.")});
    parser.addOption({QStringLiteral("check"),
                      //: Timer.ini is the settings file's name: keep it.
                      QCoreApplication::translate(
                          "CommandLine",
                          "Read Timer.ini as the timer would and print, one line each, every value "
                          "that does not read in its form and what it reads as, every section or "
                          "key the timer never reads, whether the settings folder can be written, "
                          "and whether a sound device and each cue can be played; exit code 0 "
                          "when all is well, 1 otherwise. Changes nothing and reaches no running "
                          "timer.")});
    for (const ActionOption& o : ActionOptions)
        parser.addOption(
            {QLatin1String(o.name), QCoreApplication::translate("CommandLine", o.description)});
    parser.addOption({QStringLiteral("until"),
                      //: The times of day are what the program reads: keep them as they are. PAUSE,
                      //: GO and RESET are the window's buttons.
                      QCoreApplication::translate(
                          "CommandLine",
                          "Count down to this time of day and start at once: 14:30, 14:30:15, "
                          "2:30pm or \"2:30 pm\"; today while it is still ahead, else tomorrow. "
                          "PAUSE holds the time shown, GO goes on to the same end, RESET returns "
                          "to the set time."),
                      QStringLiteral("CLOCK")});
    parser.addOption(
        {QStringLiteral("message"),
         //: TEXT names the option's value, and --message= is the option: keep them. Timer.ini
         //: and [Messages] are the settings file and its section: keep them too.
         QCoreApplication::translate(
             "CommandLine",
             "Show TEXT to the speaker with the time (one line, at most 120 "
             "characters), or stock message 1 to 9 of Timer.ini's [Messages] by its "
             "number; --message= hides it."),
         QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("flash"),
                      //: --message is the option: keep it.
                      QCoreApplication::translate(
                          "CommandLine", "With --message: the message flashes for 5 seconds.")});
    parser.addOption(
        {QStringLiteral("add"),
         //: DURATION names the option's value, and the examples are what the program reads:
         //: keep them as they are.
         QCoreApplication::translate("CommandLine",
                                     "Add DURATION to the remaining time, or take it away with a "
                                     "minus: --add=1m, --add=-30s, --add=+1:00. The set time "
                                     "stays."),
         QStringLiteral("DURATION")});
    parser.addOption({QStringLiteral("agenda"),
                      //: FILE names the option's value: keep it.
                      QCoreApplication::translate(
                          "CommandLine",
                          "Load the agenda in FILE, a CSV table of segments, in place of the one "
                          "loaded, ready at its first segment; a file that does not read is "
                          "refused with a line for each fault and changes nothing."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("segment"),
                      //: N names the option's value: keep it.
                      QCoreApplication::translate(
                          "CommandLine", "Make the agenda's segment N ready, 1 for the first."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("report"),
                      QCoreApplication::translate(
                          "CommandLine",
                          "Print the report of the running timer's agenda as CSV, a row for each "
                          "run of a segment, planned against actual; exit code 1 when no agenda "
                          "is loaded. Starts none.")});
    parser.addOption(
        {QStringLiteral("status"),
         //: The lines in quotes are what --status prints, the same in every language: keep
         //: them as they are.
         QCoreApplication::translate(
             "CommandLine",
             "Print the state and remaining time of the running timer, as in "
             "\"running 0:12:34\", or past zero the time over, as in \"overtime "
             "0:01:23\" or \"paused +0:01:23\", then, in the caution, warning or "
             "overtime stage, a line such as \"stage warning\", and while an agenda is loaded "
             "a line such as \"segment 2/5 Questions\"; starts none.")});
    parser.addOption({QStringLiteral("web"),
                      //: PORT names the option's value, --web=PORT is the option, and Timer.ini the
                      //: settings file: keep them.
                      QCoreApplication::translate(
                          "CommandLine",
                          "Serve the running timer's page, on PORT when given as --web=PORT "
                          "(8765 unless Timer.ini names another), to this computer only; prints "
                          "the address and the control token, the control link ready to open, "
                          "and the message link, which may only show and hide messages.")});
    parser.addOption(
        {QStringLiteral("web-lan"),
         //: --web is the option: keep it.
         QCoreApplication::translate("CommandLine",
                                     "As --web, listening on every network interface, so a "
                                     "phone or another computer can open the page.")});
    // --web=PORT arrives here as --web-port PORT: the parser's options either always take a
    // value or never.
    QCommandLineOption port(QStringLiteral("web-port"), QString(), QStringLiteral("port"));
    port.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(port);
    parser.addPositionalArgument(
        QStringLiteral("time"),
        //: The times are what the program reads: keep them as they are.
        QCoreApplication::translate(
            "CommandLine",
            "Set the countdown to this time and start it: 5 (minutes), 5:30, "
            "1:05:30, 90s, 10m, \"5 min\", 1h30m, 1h30, 1.5h or \"1 hour 5 "
            "minutes 30 seconds\"; 0:00:01 to 23:59:59."),
        QStringLiteral("[time]"));
}

CommandLine bad(const QString& error) {
    CommandLine c;
    c.error = error;
    return c;
}

// The number a text of 1 to most digits gives; nothing for any other text. Plain checks
// rather than patterns: a pattern compiled at every start maps and runs the regex engine.
std::optional<int> digitsUpTo(const QString& text, int most) {
    if (text.isEmpty() || text.size() > most) return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    return text.toInt();
}

QString unknownOption(const QString& given) {
    //: %1 is the option given, in quotes.
    return QCoreApplication::translate("CommandLine", "unknown option %1").arg(quoted(given));
}

// An option's name as given with one dash or two; empty for anything else.
QString optionName(const QString& argument) {
    if (argument.startsWith(QLatin1String("--"))) return argument.mid(2);
    if (argument.startsWith(u'-')) return argument.mid(1);
    return {};
}

}  // namespace

std::optional<int> stockMessageNumber(const QString& text) {
    if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'9') return text[0].digitValue();
    return std::nullopt;
}

QString noSuchSegment(int number, int count) {
    return QCoreApplication::translate("Agenda", "the agenda has no segment %1: it has 1 to %2")
        .arg(QString::number(number), QString::number(count));
}

CommandLine parseCommandLine(const QStringList& given) {
    QStringList arguments = given;
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString& argument = arguments[i];
        // The parser would take "-5" for an option named 5; it is a time, and a bad one.
        if (argument.size() > 1 && argument[0] == u'-' && argument[1] >= u'0' &&
            argument[1] <= u'9')
            return bad(parseTimeArgument(argument).error);
        const QString name = optionName(argument);
        if (name == QLatin1String("web-port") || name.startsWith(QLatin1String("web-port=")))
            return bad(unknownOption(argument));
        if (name.startsWith(QLatin1String("web=")))
            arguments[i] = QStringLiteral("--web-port=") + name.mid(4);
    }

    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return bad(unknownOption((unknown[0].size() == 1 ? "-" : "--") + unknown[0]));
        // The parser's own sentences, as the rest of the line: "unexpected value after '--go'".
        QString error = parser.errorText().simplified();
        if (error.endsWith(u'.')) error.chop(1);
        if (!error.isEmpty()) error[0] = error[0].toLower();
        return bad(error);
    }

    CommandLine c;
    c.help = parser.isSet(QStringLiteral("help"));
    c.version = parser.isSet(QStringLiteral("version"));
    c.check = parser.isSet(QStringLiteral("check"));
    c.status = parser.isSet(QStringLiteral("status"));
    c.report = parser.isSet(QStringLiteral("report"));
    if (parser.isSet(QStringLiteral("agenda"))) {
        const QString path = parser.value(QStringLiteral("agenda"));
        if (path.isEmpty())
            return bad(
                QCoreApplication::translate("CommandLine", "the agenda file's name is empty"));
        // The running timer's working folder is not this one.
        c.agenda = QFileInfo(path).absoluteFilePath();
    }
    if (parser.isSet(QStringLiteral("segment"))) {
        const QString text = parser.value(QStringLiteral("segment"));
        const int number = digitsUpTo(text, 9).value_or(0);
        if (number < 1)
            return bad(
                QCoreApplication::translate(
                    "CommandLine", "segment %1 is not a segment's number; give 1 for the first")
                    .arg(quoted(text)));
        c.segment = number;
    }
    c.webLan = parser.isSet(QStringLiteral("web-lan"));
    c.web =
        c.webLan || parser.isSet(QStringLiteral("web")) || parser.isSet(QStringLiteral("web-port"));
    if (parser.isSet(QStringLiteral("web-port"))) {
        const QString text = parser.value(QStringLiteral("web-port"));
        const int port = digitsUpTo(text, 5).value_or(0);
        if (port < 1 || port > 65535)
            return bad(
                QCoreApplication::translate(
                    "CommandLine", "web port %1 is not a port; give a number from 1 to 65535")
                    .arg(quoted(text)));
        c.webPort = port;
    }
    for (const QString& text : parser.values(QStringLiteral("add"))) {
        const TimeArgument amount = parseAmountArgument(text);
        if (!amount.seconds) return bad(amount.error);
        c.additions << *amount.seconds;
    }
    for (const QString& name : parser.optionNames())
        for (const ActionOption& o : ActionOptions)
            if (name == QLatin1String(o.name)) c.actions << o.action;

    if (parser.isSet(QStringLiteral("message"))) {
        const QString text = parser.value(QStringLiteral("message"));
        if (!text.isEmpty() && !stockMessageNumber(text))
            if (const QString fault = countdown::messageFault(text); !fault.isEmpty())
                //: %1 is the message given, in quotes; %2 why it cannot be shown.
                return bad(QCoreApplication::translate("CommandLine", "cannot show %1: %2")
                               .arg(quoted(text), fault));
        c.message = text;
    }
    c.flash = parser.isSet(QStringLiteral("flash"));
    if (c.flash && (!c.message || c.message->isEmpty()))
        //: %1 is an option, %2 the options to give: they stay as they are.
        return bad(QCoreApplication::translate("CommandLine", "%1 goes with a message: %2")
                       .arg(QStringLiteral("--flash"), QStringLiteral("--message=TEXT --flash")));
    if (parser.isSet(QStringLiteral("until"))) {
        const ClockArgument until = parseClockArgument(parser.value(QStringLiteral("until")));
        if (!until.time) return bad(until.error);
        c.until = until.time;
    }

    const QStringList times = parser.positionalArguments();
    if (times.size() > 1)
        return bad(QCoreApplication::translate("CommandLine",
                                               "two times given (%1 and %2); give at most one")
                       .arg(quoted(times[0]), quoted(times[1])));
    if (times.size() == 1) {
        const TimeArgument time = parseTimeArgument(times[0]);
        if (!time.seconds) return bad(time.error);
        c.time = time.seconds;
    }
    if (c.time && c.until)
        //: %1 is the option, which stays as it is.
        return bad(
            QCoreApplication::translate("CommandLine", "a time and %1 given; give one of them")
                .arg(QStringLiteral("--until")));
    return c;
}

QString helpText() {
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

}  // namespace remote
