#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The text of a message to the speaker as a request's body carries it.
namespace web {

// The body read as UTF-8, without the one line end a file or an echo puts last; nothing, with
// why, for bytes that are not UTF-8. Whether the text can be a message is the face's to say.
std::optional<QString> messageText(const QByteArray& body, QString* error);

}  // namespace web
