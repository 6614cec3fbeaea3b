#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace agenda {

// One record of a CSV text, and the physical line it begins on, counted from 1.
struct CsvRecord {
    int line = 0;
    QStringList fields;
};

// A place where the text breaks the quoting rules, at the line the field begins on.
struct CsvFault {
    int line = 0;
    QString reason;
};

struct CsvRecords {
    QList<CsvRecord> records;
    QList<CsvFault> faults;
};

// The separator of a text whose first row holds only plain names: the first comma or
// semicolon outside quotes on the first line that is not blank; a comma when it has neither.
// Spreadsheets in locales with a decimal comma save with semicolons.
QChar csvSeparator(QStringView text);

// The records of the text as RFC 4180 has them: fields between separators, a field quoted
// when it begins with a double quote, "" in it for a quote, separators and line breaks in it
// kept. A line ends with CRLF, LF or a lone CR; a line break inside quotes reads as "\n".
// Blank lines come out as records of one empty field. A quote never closed ends the text with
// a fault, and the record it opens in is left out.
CsvRecords splitCsv(QStringView text, QChar separator);

}  // namespace agenda
