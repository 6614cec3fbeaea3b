#include "main/SpeakerMessage.h"

#include <QList>

namespace countdown {

QString messageFault(const QString& text) {
    if (text.trimmed().isEmpty()) return QStringLiteral("the message is empty");
    // Characters as a person counts them: an emoji is one, not its two halves.
    const qsizetype length = text.toUcs4().size();
    if (length > MessageLength)
        return QStringLiteral("the message has %1 characters; at most %2 are shown")
            .arg(length)
            .arg(MessageLength);
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("the message must be one line, without control characters");
    return {};
}

}  // namespace countdown
