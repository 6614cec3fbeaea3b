#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace remote {

// What one invocation of the program asks for.
struct CommandLine {
    enum class Action { Go, Pause, Reset, Console, Exit, Next, Previous };

    bool help = false;
    bool version = false;
    bool check = false;  // report on the settings and the sound, and end
    bool status = false;
    bool report = false;  // print the agenda's report
    // The agenda file to load, its path absolute, before anything else is asked; then the
    // segment to make ready (from 1), before the actions.
    std::optional<QString> agenda;
    std::optional<int> segment;
    std::optional<int> time;     // set it and start, before the actions
    std::optional<QTime> until;  // or count to this time of day, started at once
    QList<Action> actions;       // in the order given
    QList<int> additions;        // signed seconds, in the order given, after the actions
    // The message to the speaker, after the additions: its text, or empty to hide it; a
    // stock message's number (1 to 9) until the settings are read.
    std::optional<QString> message;
    bool flash = false;  // the message flashes
    // Serve the timer's page: on this port, or the usual one; with webLan on every interface.
    bool web = false;
    std::optional<int> webPort;
    bool webLan = false;
    QString error;  // one line, when the command line is bad; nothing else holds then

    // Asks something of a timer: the running one, or the one this invocation starts.
    bool asksATimer() const {
        return agenda || segment || time || until || !actions.isEmpty() || !additions.isEmpty() ||
               message || web;
    }
};

// arguments: as QCoreApplication::arguments() gives them, the program first.
CommandLine parseCommandLine(const QStringList& arguments);

QString helpText();

// The number of a stock message, 1 to 9, when the text given for a message is one.
std::optional<int> stockMessageNumber(const QString& text);

// Why an agenda of count segments has none of that number: the agenda says it of the one loaded,
// the command line of a file it reads before handing it over.
QString noSuchSegment(int number, int count);

}  // namespace remote
