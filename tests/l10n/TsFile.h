#pragma once

// A Qt Linguist file as the checks read it: each message's context, source and translation,
// and the state lupdate left it in.
#include <QList>
#include <QString>

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    // Empty for a finished translation; "unfinished", "obsolete" or "vanished" otherwise.
    QString type;
};

struct TsFile {
    QString language;  // the TS element's language attribute
    QList<TsMessage> messages;
    QString error;  // why the file could not be read; empty when it was
};

TsFile readTsFile(const QString& path);

// The %1 ... %99 and %n placeholders of a text, each once, sorted.
QStringList placeholdersOf(const QString& text);
// The letters a text marks as its keyboard accelerator with "&" ("&&" is a plain "&").
QString acceleratorsOf(const QString& text);
