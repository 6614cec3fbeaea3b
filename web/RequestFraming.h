#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <deque>

// Where each request on a connection ends, read from the bytes as they arrive, before Qt's
// HTTP server reads them. Qt's own reading is lenient (a Content-Length of "0, 44" reads as
// none, chunked with a length is taken, folded lines are joined), and behind a proxy that
// reads the same bytes otherwise, one request could hide another. Here every request must
// frame one way only, or the connection is refused. Each byte is looked at a bounded number of
// times, so the work is linear in what a client sends, however it splits it.
namespace web {

// One request, whole, as it came.
struct FramedRequest {
    qint64 bytes = 0;         // its head and body
    bool closeAfter = false;  // "Connection: close", or HTTP/1.0 without keep-alive
};

struct FramingFault {
    int status = 0;  // 400, or 413 for a request larger than allowed
    QByteArray reason;
};

class RequestFraming {
public:
    // A head, or a body, larger than mostBytes is a fault.
    explicit RequestFraming(qint64 mostBytes);

    // Takes the next bytes of the connection; false from the first fault on.
    bool feed(QByteArrayView bytes);
    const FramingFault& fault() const { return m_fault; }

    // The requests made whole so far and not yet taken, oldest first.
    std::deque<FramedRequest>& whole() { return m_whole; }
    // Bytes of a request begun and not yet whole.
    qint64 partBytes() const { return m_part; }
    // Steps taken so far, for checking that they grow no faster than the bytes fed.
    qint64 work() const { return m_work; }

private:
    enum class State { RequestLine, Header, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

    // text without its line ending; crlf: it ended in CRLF rather than a bare line feed.
    bool line(QByteArrayView text, bool crlf);
    bool requestLine(QByteArrayView text);
    bool header(QByteArrayView text);
    bool headEnded();
    bool chunkSize(QByteArrayView text);
    void requestEnded();
    bool fail(int status, const char* reason);

    const qint64 m_most;
    State m_state = State::RequestLine;
    QByteArray m_line;
    std::deque<FramedRequest> m_whole;
    FramingFault m_fault;
    qint64 m_part = 0;
    qint64 m_head = 0;
    qint64 m_body = 0;  // body or chunk bytes still to come
    qint64 m_bodyTotal = 0;
    qint64 m_work = 0;
    // Of the request being read.
    bool m_http10 = false;
    bool m_close = false;
    bool m_keepAlive = false;
    bool m_hasLength = false;
    bool m_chunked = false;
    bool m_hasHost = false;
    bool m_endingCr = false;
};

}  // namespace web
