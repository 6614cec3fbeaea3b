/*
 * Frames HTTP/1.x requests from a byte stream fed in pieces of any size. On each step feed either
 * consumes counted body or chunk bytes, checks the CRLF after a chunk, or gathers a line into
 * m_line, and each whole line goes to requestLine, header, chunkSize or the trailer check, as
 * m_state says. m_part counts every byte of the current request, m_head its line bytes against
 * m_most, and m_bodyTotal its chunk sizes. requestEnded queues the request in m_whole and resets
 * the per-request state, while the first fault is kept and every later feed returns false.
 */
#include "web/RequestFraming.h"

#include <algorithm>
#include <cstring>

namespace web {

namespace {

// The characters of a method or a header name.
bool isTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool isToken(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](char c) { return c != '\0' && isTokenChar(c); });
}

// A control character other than a tab, which no header value or target may hold.
bool isControl(char c) {
    // Bytes 0x00 to 0x1f other than tab, and DEL; bytes from 0x80 up pass, so UTF-8 in a target or
    // value is kept.
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7f;
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
    return text;
}

bool isNamed(QByteArrayView name, const char* lowerName) {
    return name.compare(QByteArrayView(lowerName), Qt::CaseInsensitive) == 0;
}

}  // namespace

RequestFraming::RequestFraming(qint64 mostBytes) : m_most(mostBytes) {}

bool RequestFraming::feed(QByteArrayView bytes) {
    if (m_fault.status) return false;
    qsizetype i = 0;
    while (i < bytes.size()) {
        ++m_work;
        const qsizetype left = bytes.size() - i;
        if (m_state == State::Body || m_state == State::ChunkData) {
            // Never more than is owed: with 5 body bytes owed and 8 arriving, 5 are taken, the
            // request ends, and the other 3 begin the next request's line on the next pass.
            const qsizetype take = qsizetype(std::min<qint64>(m_body, left));
            i += take;
            m_part += take;
            m_body -= take;
            if (m_body == 0) {
                if (m_state == State::Body)
                    requestEnded();
                else
                    m_state = State::ChunkEnd;
            }
            continue;
        }
        if (m_state == State::ChunkEnd) {
            const char c = bytes[i++];
            ++m_part;
            // Only CR then LF passes: a lone LF, or a second CR, fails the check below.
            if (c == '\r' && !m_endingCr) {
                m_endingCr = true;
                continue;
            }
            // CRLF and nothing else, as every line of a chunked body ends.
            if (c != '\n' || !m_endingCr) return fail(400, "malformed chunk");
            m_endingCr = false;
            m_state = State::ChunkSize;
            continue;
        }
        // A line: gathered up to its end, which may come in a later feed.
        const void* found = std::memchr(bytes.data() + i, '\n', size_t(left));
        // Without a line feed the rest of these bytes stays in m_line and the loop stops until a
        // later feed brings the line's end.
        const qsizetype end = found ? static_cast<const char*>(found) - bytes.data() : bytes.size();
        m_line.append(bytes.data() + i, end - i);
        m_work += end - i;
        m_part += end - i;
        m_head += end - i;
        i = end;
        // Checked before the line is whole, so a line that never ends cannot grow m_line past the
        // limit by more than one feed's bytes.
        if (m_head > m_most) return fail(413, "request too large");
        if (!found) break;
        ++i;
        ++m_part;
        ++m_head;
        QByteArrayView text(m_line);
        const bool crlf = text.endsWith('\r');
        if (crlf) text.chop(1);
        const bool fine = line(text, crlf);
        m_line.clear();
        if (!fine) return false;
    }
    return true;
}

bool RequestFraming::line(QByteArrayView text, bool crlf) {
    m_work += text.size();
    // Once the one trailing CR is taken, any CR left, or a NUL, is refused.
    if (text.contains('\r') || text.contains('\0')) return fail(400, "malformed line ending");
    // Qt's reader never finishes a chunked body with a line ended by a bare line feed
    // ("0\n\n"), so it must not be framed as whole.
    const bool inChunks = m_state == State::ChunkSize || m_state == State::Trailer;
    if (inChunks && !crlf) return fail(400, "chunk line without CRLF");
    switch (m_state) {
        case State::RequestLine:
            return requestLine(text);
        case State::Header:
            return text.isEmpty() ? headEnded() : header(text);
        case State::ChunkSize:
            return chunkSize(text);
        case State::Trailer:
            // Qt's server does not read trailers, and would take one for the next request.
            if (!text.isEmpty()) return fail(400, "trailers are not taken");
            requestEnded();
            return true;
        default:
            return true;
    }
}

bool RequestFraming::requestLine(QByteArrayView text) {
    // Blank lines before a request are left over from the one before; they are allowed.
    if (text.isEmpty()) return true;
    // Exactly three parts split by single spaces: in "GET / HTTP/1.1" the spaces sit at 3 and 5,
    // giving "GET" and "/"; a double space makes second equal first + 1, and a fourth part leaves
    // a third space, both refused.
    const qsizetype first = text.indexOf(' ');
    const qsizetype second = first < 0 ? -1 : text.indexOf(' ', first + 1);
    if (first <= 0 || second <= first + 1 || text.indexOf(' ', second + 1) >= 0)
        return fail(400, "malformed request");
    const QByteArrayView target = text.sliced(first + 1, second - first - 1);
    if (!isToken(text.first(first)) || std::any_of(target.begin(), target.end(), isControl))
        return fail(400, "malformed request");
    const QByteArrayView version = text.sliced(second + 1);
    if (version == "HTTP/1.1")
        m_http10 = false;
    else if (version == "HTTP/1.0")
        m_http10 = true;
    else
        return fail(400, "unsupported HTTP version");
    m_state = State::Header;
    return true;
}

bool RequestFraming::header(QByteArrayView text) {
    // A line starting with whitespace would continue the one before, so folding is refused.
    if (text.front() == ' ' || text.front() == '\t') return fail(400, "folded header line");
    const qsizetype colon = text.indexOf(':');
    if (colon <= 0 || std::any_of(text.begin(), text.end(), isControl))
        return fail(400, "malformed header line");
    // "Content-Length : 5" is a length to some readers and an unknown name to others.
    const QByteArrayView name = text.first(colon);
    if (name.back() == ' ' || name.back() == '\t') return fail(400, "space before a colon");
    const QByteArrayView value = trimmed(text.sliced(colon + 1));
    if (isNamed(name, "content-length")) {
        if (m_hasLength) return fail(400, "repeated Content-Length");
        if (value.isEmpty() ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fail(400, "malformed Content-Length");
        // More digits than any allowed length has cannot be allowed, and could overflow.
        if (value.size() > 12 || value.toLongLong() > m_most) return fail(413, "request too large");
        m_hasLength = true;
        m_body = value.toLongLong();
    } else if (isNamed(name, "transfer-encoding")) {
        if (m_chunked) return fail(400, "repeated Transfer-Encoding");
        // Only the whole value "chunked", in any case; a list such as "gzip, chunked" is refused.
        if (!isNamed(value, "chunked")) return fail(400, "unsupported Transfer-Encoding");
        m_chunked = true;
    } else if (isNamed(name, "host")) {
        if (m_hasHost) return fail(400, "repeated Host");
        // Only a second Host is refused here; a request with none still frames.
        m_hasHost = true;
    } else if (isNamed(name, "connection")) {
        // Each comma-separated option is trimmed and looked at, so "keep-alive, close" sets both
        // flags, and close then wins when the request ends.
        for (QByteArrayView rest = value; !rest.isEmpty();) {
            const qsizetype comma = rest.indexOf(',');
            const QByteArrayView option = trimmed(comma < 0 ? rest : rest.first(comma));
            rest = comma < 0 ? QByteArrayView() : rest.sliced(comma + 1);
            m_close = m_close || isNamed(option, "close");
            m_keepAlive = m_keepAlive || isNamed(option, "keep-alive");
        }
    }
    return true;
}

bool RequestFraming::headEnded() {
    if (m_chunked && m_hasLength) return fail(400, "Transfer-Encoding with Content-Length");
    if (m_chunked && m_http10) return fail(400, "Transfer-Encoding in HTTP/1.0");
    // With neither header, or with Content-Length 0, the request is whole at its blank line.
    if (m_chunked)
        m_state = State::ChunkSize;
    else if (m_body > 0)
        m_state = State::Body;
    else
        requestEnded();
    return true;
}

bool RequestFraming::chunkSize(QByteArrayView text) {
    const qsizetype semicolon = text.indexOf(';');
    // Chunk extensions after ';' are dropped; without one the text must be bare hex, so "1a " with
    // a trailing space fails.
    const QByteArrayView digits = semicolon < 0 ? text : trimmed(text.first(semicolon));
    // At most 8 hex digits, so a size is at most 0xffffffff and m_bodyTotal + size cannot
    // overflow; "1a" is 26 bytes.
    if (digits.isEmpty() || digits.size() > 8 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        }))
        return fail(400, "malformed chunk");
    const qint64 size = digits.toLongLong(nullptr, 16);
    if (m_bodyTotal + size > m_most) return fail(413, "request too large");
    // The last chunk adds nothing to m_bodyTotal and waits for the empty line that ends the
    // trailer section.
    if (size == 0) {
        m_state = State::Trailer;
        return true;
    }
    m_bodyTotal += size;
    m_body = size;
    m_state = State::ChunkData;
    return true;
}

void RequestFraming::requestEnded() {
    // Blank lines before the request line were counted in m_part too, so the size covers every
    // byte since the previous request ended.
    m_whole.push_back({m_part, m_close || (m_http10 && !m_keepAlive)});
    m_state = State::RequestLine;
    m_part = m_head = m_body = m_bodyTotal = 0;
    m_http10 = m_close = m_keepAlive = m_hasLength = m_chunked = m_hasHost = m_endingCr = false;
}

// Kept for fault(); feed returns false at once from then on.
bool RequestFraming::fail(int status, const char* reason) {
    m_fault = {status, QByteArray(reason)};
    return false;
}

}  // namespace web
