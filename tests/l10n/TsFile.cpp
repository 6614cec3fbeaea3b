/*
 * Reads Qt Linguist files into messages by walking their XML start elements, and pulls
 * placeholders and accelerator letters out of texts so source and translation can be compared.
 * readTsFile carries the current context and message from element to element, and each translation
 * element appends a copy of the message built so far.
 */
#include "l10n/TsFile.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>

TsFile readTsFile(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    // readNextStartElement() would read on past the document's end, which is an error.
    while (!xml.atEnd()) {
        // Only start elements matter, so a message's fields hold until the next message element
        // resets them.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // The context is the latest name element's text; source, translation and type start
            // empty.
            message = {context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            // A control character stands as an empty <byte value="..."/> element.
            message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // A message is recorded only at its translation, so one without a translation element
            // is never kept.
            ts.messages << message;
        }
    }
    // The messages read before an XML error stay in the result beside the error.
    if (xml.hasError()) ts.error = xml.errorString();
    return ts;
}

QStringList placeholdersOf(const QString& text) {
    QStringList found;
    // A % needs a following character, so a trailing % is never taken.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%') continue;
        qsizetype end = i + 1;
        if (text[end] == u'n') {
            ++end;
        } else {
            while (end < text.size() && end - i <= 2 && text[end].isDigit()) ++end;
            // A % followed by neither n nor a digit is no placeholder.
            if (end == i + 1) continue;
        }
        found << text.mid(i, end - i);
        // The scan goes on just after the placeholder.
        i = end - 1;
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

QString acceleratorsOf(const QString& text) {
    QString marked;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // Both characters of "&&" are skipped, so "&&x" marks nothing.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        // Lowercased, so "&File" and "&find" count as the same key.
        marked += text[i + 1].toLower();
    }
    return marked;
}
