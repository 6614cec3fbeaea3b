#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace countdown {
class Face;
class Rundown;
}  // namespace countdown
namespace remote {
class TimerControl;
}

// What the timer sees of its web server, which lives in a module of its own (libvandrelix-web.so)
// so that a timer that never serves a page never maps Qt's HTTP server and network libraries.
// The module and the program are built together from one tree, so C++ types cross freely.
namespace web {

class PageServer {
public:
    virtual ~PageServer() = default;

    // Starts listening, on the loopback address or, with lan, on every interface; serving
    // already, moves there. Gives the reason when the port cannot be had, and then serves on
    // where it was.
    virtual bool start(quint16 port, bool lan, QString* error) = 0;
    virtual bool isServing() const = 0;
    virtual quint16 port() const = 0;
    virtual bool lan() const = 0;
    // The lines --web prints; empty when not serving.
    virtual QString addressLines() const = 0;
    // Where the stock messages come from, read afresh at each request.
    virtual void setStockMessages(std::function<QStringList()> stockMessages) = 0;
};

// The module's one entry: a new server on that face, control and rundown, owned by the caller.
using MakePageServer = PageServer* (*)(countdown::Face& face, remote::TimerControl& control,
                                       countdown::Rundown& rundown);
inline constexpr char PageModule[] = "vandrelix-web";
inline constexpr char PageServerEntry[] = "vandrelixMakePageServer";

}  // namespace web
