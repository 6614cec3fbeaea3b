#include "main/SpeakerMessage.h"

#include <QCoreApplication>
#include <QList>

namespace countdown {

QString messageFault(const QString& text) {
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("Main", "the message is empty");
    // Characters as a person counts them: an emoji is one, not its two halves.
    const qsizetype length = text.toUcs4().size();
    if (length > MessageLength)
        //: %1 is always more than %2, the most a message may have
        return QCoreApplication::translate("Main",
                                           "the message has %1 characters; at most %2 are shown")
            .arg(length)
            .arg(MessageLength);
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate(
                "Main", "the message must be one line, without control characters");
    return {};
}

}  // namespace countdown
