#include "web/Serving.h"

#include "remote/CommandLine.h"
#include "remote/TimerControl.h"
#include "settings/SettingsKeys.h"
#include "settings/ValueForms.h"
#include "settings/clsINIFunctions.h"
#include "web/WebServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkInterface>
#include <cstdio>

namespace web {

namespace {

std::optional<int> iniPort(clsINIFunctions& settings) {
    bool ok = false;
    const int port = settings.GetKey(settings::keys::WebPort).trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) return std::nullopt;
    return port;
}

bool iniLan(clsINIFunctions& settings) {
    return settings::parseTruth(settings.GetKey(settings::keys::WebLan)).value_or(false);
}

// The address a phone on the same network would use: the first IPv4 address of an
// interface that is up and not the loopback.
QString lanAddress() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!i.flags().testFlag(QNetworkInterface::IsUp) ||
            i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString();
    }
    return QStringLiteral("127.0.0.1");
}

void say(std::FILE* stream, const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<WebOptions> webOptions(const remote::CommandLine& commandLine,
                                     clsINIFunctions& settings) {
    const std::optional<int> fromIni = iniPort(settings);
    if (!commandLine.web && !fromIni) return std::nullopt;
    WebOptions o;
    o.port = commandLine.webPort.value_or(fromIni.value_or(DefaultPort));
    o.lan = commandLine.webLan || iniLan(settings);
    return o;
}

Serving::Serving(countdown::Face& face, remote::TimerControl& control, countdown::Rundown& rundown)
    : m_face(face), m_control(control), m_rundown(rundown) {}

Serving::~Serving() = default;

QString Serving::serve(int port, bool lan, QString& error) {
    if (!m_server) {
        m_server = std::make_unique<WebServer>(m_face, m_control, m_rundown);
        m_server->setStockMessages(m_stockMessages);
    }
    const bool there = m_server->isServing() && m_server->port() == port && m_server->lan() == lan;
    if (!there && !m_server->start(quint16(port), lan, &error)) return {};
    return web::addressLines(*m_server);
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
    return m_server ? web::addressLines(*m_server) : QString();
}

QString addressLines(const WebServer& server) {
    if (!server.isServing()) return {};
    const QString address = QStringLiteral("http://%1:%2/")
                                .arg(server.lan() ? lanAddress() : QStringLiteral("127.0.0.1"))
                                .arg(server.port());
    const QString token = QString::fromLatin1(server.token());
    // Scripts read the first line as it always was; the others are for the user to open, or
    // to hand to whoever sends the speaker messages.
    return QStringLiteral("web %1 token %2\ncontrol %1#token=%2\nmessages %1#messages=%3")
        .arg(address, token, QString::fromLatin1(server.messageToken()));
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
        const int usual = now ? now->port : iniPort(settings).value_or(DefaultPort);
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
    if (lines.isEmpty())
        say(stderr, QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ": " + error +
                        QStringLiteral("; the timer runs without it"));
    // The token goes only where it was asked for: a start from Timer.ini's [Web] section may be
    // a launcher's, whose output ends up in the session's log. --status prints it on demand.
    else if (commandLine.web)
        say(stdout, lines);
}

}  // namespace web
