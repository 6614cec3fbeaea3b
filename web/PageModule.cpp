// The entry of libvandrelix-web.so: the web server behind the face the program talks to.
#include "web/PageServer.h"
#include "web/WebServer.h"

namespace web {

namespace {

// Forwards each PageServer call to the one WebServer it holds by value; addressLines goes to the
// free function web::addressLines on that server rather than to a member.
class ModuleServer final : public PageServer {
public:
    ModuleServer(countdown::Face& face, remote::TimerControl& control, countdown::Rundown& rundown)
        : m_server(face, control, rundown) {}

    bool start(quint16 port, bool lan, QString* error) override {
        return m_server.start(port, lan, error);
    }
    bool isServing() const override { return m_server.isServing(); }
    quint16 port() const override { return m_server.port(); }
    bool lan() const override { return m_server.lan(); }
    QString addressLines() const override { return web::addressLines(m_server); }
    void setStockMessages(std::function<QStringList()> stockMessages) override {
        m_server.setStockMessages(std::move(stockMessages));
    }

private:
    WebServer m_server;
};

}  // namespace

}  // namespace web

// Exported with C linkage so it can be found by the plain name in PageServerEntry; the caller owns
// the returned server and deletes it through PageServer's virtual destructor.
extern "C" Q_DECL_EXPORT web::PageServer* vandrelixMakePageServer(countdown::Face& face,
                                                                  remote::TimerControl& control,
                                                                  countdown::Rundown& rundown) {
    return new web::ModuleServer(face, control, rundown);
}

// Fails the build if this entry's signature ever differs from MakePageServer, the pointer type
// declared for the module's entry.
static_assert(std::is_same_v<decltype(&vandrelixMakePageServer), web::MakePageServer>,
              "the entry Serving looks for has the type it calls");
