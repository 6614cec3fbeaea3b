/*
 * Decodes a request body as UTF-8, refusing it with a reason on any invalid byte, then drops one
 * trailing CRLF or LF, so "hi\n\n" keeps one line feed.
 */
#include "web/MessageText.h"

#include <QStringDecoder>

namespace web {

std::optional<QString> messageText(const QByteArray& body, QString* error) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError()) {
        if (error) *error = QStringLiteral("the message is not UTF-8 text");
        return std::nullopt;
    }
    if (text.endsWith(u"\r\n"))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

}  // namespace web
