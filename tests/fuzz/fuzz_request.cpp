// Feeds arbitrary bytes to the web server's own request handling: the framing that finds where
// each request ends, and the rules that decide what a request may do. Besides not crashing:
// the framing's work grows no faster than the bytes, it frames the same bytes the same way
// however they are split, it never takes more than the limit into one request, a chunked
// request framed whole ends in CRLF, no request reaches a control route without the control
// token nor a message route without either token, and none is served without this server's
// own Host.
#include "web/RequestFraming.h"
#include "web/RequestRules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr qint64 Most = 2048;
const QByteArray Token = "0123456789abcdef0123456789abcdef";
const QByteArray MessageToken = "fedcba9876543210fedcba9876543210";

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

struct Outcome {
    std::vector<std::pair<qint64, bool>> whole;
    int status = 0;
    qint64 part = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome frame(const QByteArray& bytes, const std::vector<qsizetype>& cuts) {
    web::RequestFraming framing(Most);
    Outcome o;
    qsizetype at = 0;
    for (qsizetype cut : cuts) {
        cut = std::min(cut, bytes.size() - at);
        const bool fine = framing.feed(QByteArrayView(bytes).sliced(at, cut));
        at += cut;
        if (!fine) break;
    }
    if (at < bytes.size()) framing.feed(QByteArrayView(bytes).sliced(at));
    if (framing.work() > 4 * bytes.size() + 4)
        fault("the framing's work grows faster than the bytes");
    for (const web::FramedRequest& r : framing.whole()) {
        if (r.bytes <= 0) fault("a whole request has no bytes");
        o.whole.emplace_back(r.bytes, r.closeAfter);
    }
    o.status = framing.fault().status;
    o.part = framing.partBytes();
    if (o.status != 0 && o.status != 400 && o.status != 413) fault("a fault is a 400 or a 413");
    return o;
}

// Whether the head of one whole request names a transfer coding, which the framing takes
// only as chunked.
bool isChunked(QByteArrayView request) {
    static const QByteArrayView name = "transfer-encoding:";
    bool begun = false;
    for (qsizetype at = 0; at < request.size();) {
        const qsizetype end = request.indexOf('\n', at);
        if (end < 0) return false;
        QByteArrayView line = request.sliced(at, end - at);
        if (line.endsWith('\r')) line.chop(1);
        at = end + 1;
        if (line.isEmpty()) {
            if (begun) return false;
            continue;
        }
        begun = true;
        if (line.size() >= name.size() &&
            line.first(name.size()).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void checkRules(FuzzedDataProvider& in) {
    using Method = QHttpServerRequest::Method;
    static const Method methods[] = {Method::Get,     Method::Post, Method::Head,
                                     Method::Options, Method::Put,  Method::Unknown};
    web::Request request;
    request.method = methods[in.ConsumeIntegralInRange<int>(0, 5)];
    request.path = QString::fromStdString(in.ConsumeRandomLengthString(24));
    request.host = QByteArray::fromStdString(in.ConsumeRandomLengthString(40));
    request.origin = QByteArray::fromStdString(in.ConsumeRandomLengthString(40));
    request.authorization = QByteArray::fromStdString(in.ConsumeRandomLengthString(48));
    request.upgrade = in.ConsumeBool();
    request.query = QByteArray::fromStdString(in.ConsumeRandomLengthString(24));
    request.contentType = QByteArray::fromStdString(in.ConsumeRandomLengthString(32));
    web::Rules rules;
    rules.token = Token;
    rules.messageToken = MessageToken;
    rules.port = 8765;
    rules.localOnly = in.ConsumeBool();
    if (!rules.localOnly) rules.ownNames = {"localhost", "192.168.1.20"};

    const web::Verdict v = web::judge(request, rules);
    if (v.status != 200) {
        if (v.reason.isEmpty() || v.reason.contains('\n'))
            fault("a refusal has one line of reason");
        return;
    }
    const bool control = v.route == web::Route::Go || v.route == web::Route::Pause ||
                         v.route == web::Route::Reset || v.route == web::Route::Add ||
                         v.route == web::Route::Until || v.route == web::Route::Token ||
                         v.route == web::Route::Next || v.route == web::Route::Previous ||
                         v.route == web::Route::Segment;
    if (control && request.authorization != "Bearer " + Token)
        fault("a control route ran, or a token was called right, without the token");
    const bool messages = v.route == web::Route::Message || v.route == web::Route::HideMessage ||
                          v.route == web::Route::StockMessages;
    if (messages && request.authorization != "Bearer " + Token &&
        request.authorization != "Bearer " + MessageToken)
        fault("a message route ran without either token");
    const QByteArray host = request.host.toLower();
    const bool ownHost = rules.localOnly ? host == "127.0.0.1:8765" || host == "localhost:8765" ||
                                               host == "[::1]:8765"
                                         : host == "localhost:8765" || host == "192.168.1.20:8765";
    if (!ownHost) fault("a request naming another host was served");
    if (!request.origin.isEmpty() && request.origin != "http://" + request.host)
        fault("a request from another site was served");
    if (request.upgrade) fault("an upgrade was served");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<qsizetype> cuts;
    for (int n = in.ConsumeIntegralInRange<int>(0, 8); n > 0; --n)
        cuts.push_back(in.ConsumeIntegralInRange<qsizetype>(0, 64));
    checkRules(in);
    const std::string rest = in.ConsumeRemainingBytesAsString();
    const QByteArray bytes = QByteArray::fromStdString(rest);
    const Outcome whole = frame(bytes, {});
    if (frame(bytes, cuts) != whole) fault("the framing depends on how the bytes are split");
    qint64 framed = whole.part;
    for (const auto& [bytesOfOne, closeAfter] : whole.whole) {
        if (bytesOfOne > 3 * Most + 2) fault("a request larger than the limit was framed whole");
        // Qt's reader never finishes a chunked body whose lines end otherwise.
        const QByteArrayView one = QByteArrayView(bytes).sliced(framed - whole.part, bytesOfOne);
        if (isChunked(one) && !one.endsWith("\r\n\r\n"))
            fault("a chunked request framed whole does not end in CRLF");
        framed += bytesOfOne;
    }
    if (whole.status == 0 && framed != bytes.size()) fault("every byte belongs to one request");
    return 0;
}
