#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class clsINIFunctions;

namespace countdown {
class Face;
class Rundown;
}  // namespace countdown
namespace remote {
struct CommandLine;
class TimerControl;
}  // namespace remote

// When and where the timer serves its page: from --web, --web=PORT and --web-lan, or from
// Timer.ini's [Web] section (Port=8765 serves at every start, Lan=True on every interface).
namespace web {

class PageServer;

inline constexpr int DefaultPort = 8765;

struct WebOptions {
    int port = DefaultPort;
    bool lan = false;
};

// Where to serve at start-up; nothing when neither the command line nor Timer.ini asks.
// A [Web] value that does not read is taken as absent.
std::optional<WebOptions> webOptions(const remote::CommandLine& commandLine,
                                     clsINIFunctions& settings);

// The timer's web server, made the first time it is asked to serve: setting up Qt's HTTP
// server takes as long as the rest of the start-up, which a timer that never serves should
// not wait for. It lives in the module libvandrelix-web.so, opened then too, so that a timer
// that never serves does not map Qt's HTTP server and network libraries at all.
class Serving {
public:
    Serving(countdown::Face& face, remote::TimerControl& control, countdown::Rundown& rundown);
    ~Serving();
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;

    // Serves there, starting or moving the server as needed; the lines --web prints, or empty
    // with the reason (and then it serves on where it was, if anywhere): the port not had, or
    // the module that cannot be opened.
    QString serve(int port, bool lan, QString& error);
    QString addressLines() const;
    // Where it serves now; nothing when it does not.
    std::optional<WebOptions> where() const;
    // Where the page's stock messages come from.
    void setStockMessages(std::function<QStringList()> stockMessages);

private:
    countdown::Face& m_face;
    remote::TimerControl& m_control;
    countdown::Rundown& m_rundown;
    std::unique_ptr<PageServer> m_server;
    std::function<QStringList()> m_stockMessages;
};

// The stock messages of Timer.ini's [Messages] section that are not empty, in their order.
QStringList stockMessages(clsINIFunctions& settings);

// Lets other invocations start the server and read its address through the control, and
// gives the page the stock messages of those settings.
void offerThrough(remote::TimerControl& control, Serving& serving, clsINIFunctions& settings);

// At start-up, as the command line and Timer.ini ask: the address lines on standard output,
// or one line on standard error when the port cannot be had; the timer runs on either way.
void serveAtStartUp(Serving& serving, const remote::CommandLine& commandLine,
                    clsINIFunctions& settings);

}  // namespace web
