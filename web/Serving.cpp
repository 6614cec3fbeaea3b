/*
 * Decides whether and where the timer serves its page, and holds the page server made from a
 * module the first time it is asked to serve. webOptions merges the command line with Timer.ini's
 * [Web] section; serveAtStartUp uses that once at start, and offerThrough lets the control ask
 * later through the same Serving. Serving::serve opens the module, makes the server and hands it
 * the stock-message source kept so far, then starts or moves it only when the port or the network
 * choice differs from where it is.
 */
#include "web/Serving.h"

#include "forms/Module.h"
#include "remote/CommandLine.h"
#include "remote/TimerControl.h"
#include "settings/SettingsKeys.h"
#include "settings/ValueForms.h"
#include "settings/clsINIFunctions.h"
#include "web/PageServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace web {

namespace {

// A port reads only as a whole number from 1 to 65535 after trimming; "0", "70000" or text are
// taken as no port, the same as a missing key.
std::optional<int> iniPort(clsINIFunctions& settings) {
    bool ok = false;
    const int port = settings.GetKey(settings::keys::WebPort).trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) return std::nullopt;
    return port;
}

// A Lan value parseTruth cannot read counts as false.
bool iniLan(clsINIFunctions& settings) {
    return settings::parseTruth(settings.GetKey(settings::keys::WebLan)).value_or(false);
}

// Flushed at once so the line is out before the timer goes on running.
void say(std::FILE* stream, const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<WebOptions> webOptions(const remote::CommandLine& commandLine,
                                     clsINIFunctions& settings) {
    const std::optional<int> fromIni = iniPort(settings);
    // Either --web or a readable [Web] port is enough to serve.
    if (!commandLine.web && !fromIni) return std::nullopt;
    WebOptions o;
    // The command line's port wins, then Timer.ini's, then DefaultPort: --web with Port=9000 and
    // no --web=PORT serves on 9000.
    o.port = commandLine.webPort.value_or(fromIni.value_or(DefaultPort));
    // Either source can ask for every interface; neither can take it back from the other.
    o.lan = commandLine.webLan || iniLan(settings);
    return o;
}

Serving::Serving(countdown::Face& face, remote::TimerControl& control, countdown::Rundown& rundown)
    : m_face(face), m_control(control), m_rundown(rundown) {}

Serving::~Serving() = default;

QString Serving::serve(int port, bool lan, QString& error) {
    if (!m_server) {
        QString why;
        const auto make = reinterpret_cast<MakePageServer>(
            forms::moduleEntry(QLatin1String(PageModule), PageServerEntry, &why));
        // m_server stays empty here, so a later call opens the module again.
        if (!make) {
            //: %1 why the program's web module cannot be opened.
            error = QCoreApplication::translate("Web", "cannot serve the page: %1").arg(why);
            return {};
        }
        m_server.reset(make(m_face, m_control, m_rundown));
        // Stock messages given before the server existed reach it now.
        m_server->setStockMessages(m_stockMessages);
    }
    // Already serving there: nothing restarts and the same lines come back. A failed start leaves
    // the server where it was.
    const bool there = m_server->isServing() && m_server->port() == port && m_server->lan() == lan;
    if (!there && !m_server->start(quint16(port), lan, &error)) return {};
    return m_server->addressLines();
}

std::optional<WebOptions> Serving::where() const {
    if (!m_server || !m_server->isServing()) return std::nullopt;
    return WebOptions{m_server->port(), m_server->lan()};
}

void Serving::setStockMessages(std::function<QStringList()> stockMessages) {
    m_stockMessages = std::move(stockMessages);
    if (m_server) m_server->setStockMessages(m_stockMessages);
}

QString Serving::addressLines() const {
    return m_server ? m_server->addressLines() : QString();
}

QStringList stockMessages(clsINIFunctions& settings) {
    QStringList stock;
    for (const settings::SettingKey& key : settings::keys::StockMessages)
        if (const QString text = settings.GetKey(key); !text.trimmed().isEmpty()) stock << text;
    return stock;
}

void offerThrough(remote::TimerControl& control, Serving& serving, clsINIFunctions& settings) {
    control.serveWeb = [&serving, &settings](int port, bool lan, QString& error) {
        // Without a port of its own the call keeps the page where it is; a port or the network
        // asked for moves it there.
        const std::optional<WebOptions> now = serving.where();
        // A port of 0 or less keeps the current one, or else Timer.ini's, or DefaultPort.
        const int usual = now ? now->port : iniPort(settings).value_or(DefaultPort);
        // The network choice only widens: a page served on every interface stays there when a
        // later call does not ask for it.
        return serving.serve(port > 0 ? port : usual, lan || iniLan(settings) || (now && now->lan),
                             error);
    };
    control.webLines = [&serving] { return serving.addressLines(); };
    serving.setStockMessages([&settings] { return stockMessages(settings); });
}

void serveAtStartUp(Serving& serving, const remote::CommandLine& commandLine,
                    clsINIFunctions& settings) {
    const std::optional<WebOptions> options = webOptions(commandLine, settings);
    if (!options) return;
    QString error;
    const QString lines = serving.serve(options->port, options->lan, error);
    // Empty lines mean the start failed and error holds why.
    if (!lines.isEmpty()) {
        // The token goes only where it was asked for: a start from Timer.ini's [Web] section may
        // be a launcher's, whose output ends up in the session's log. --status prints it on
        // demand.
        if (commandLine.web) say(stdout, lines);
        return;
    }
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    //: After the program's name at start: %1 why the page cannot be served.
    say(stderr, name + ": " +
                    QCoreApplication::translate("Web", "%1; the timer runs without it").arg(error));
}

}  // namespace web
