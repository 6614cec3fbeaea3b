/*
 * Splits CSV text into records of fields and picks its separator. csvSeparator reads only as far
 * as the end of the first non-blank line, so a caller can choose the separator and then give the
 * same text to splitCsv. splitCsv walks the text once with one position, taking a field at a time,
 * quoted or plain, until a field ends without a separator. lineBreakAt serves both the field-end
 * test and the record-end step, so CRLF, LF and a lone CR count alike.
 */
#include "agenda/CsvRecords.h"

#include <QCoreApplication>

namespace agenda {

namespace {

// The length of the line break at `at`: 2 for CRLF, 1 for LF or CR, 0 when none stands there.
int lineBreakAt(QStringView text, qsizetype at) {
    if (at >= text.size()) return 0;
    if (text[at] == u'\n') return 1;
    if (text[at] != u'\r') return 0;
    return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

}  // namespace

// A quote flips inQuotes, so commas, semicolons and line breaks inside quotes are passed over. Any
// character that is not a space, a quote included, marks the line as not blank. A line break
// outside quotes ends the search once a non-blank line is done: in "\n  \ntitle;note" the two
// blank lines are skipped and ';' comes back, while "title\nx;y" gives ','.
QChar csvSeparator(QStringView text) {
    bool inQuotes = false;
    bool blank = true;
    for (const QChar c : text) {
        if (c == u'"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes) {
            if (c == u',' || c == u';') return c;
            if (c == u'\n' || c == u'\r') {
                if (!blank) break;
                continue;
            }
        }
        if (!c.isSpace()) blank = false;
    }
    return u',';
}

CsvRecords splitCsv(QStringView text, QChar separator) {
    CsvRecords out;
    int line = 1;
    qsizetype at = 0;
    const qsizetype size = text.size();
    const auto fieldEnds = [&](qsizetype i) {
        // True at the end of the text as well, so the last field ends without a separator or a
        // line break.
        return i >= size || text[i] == separator || lineBreakAt(text, i) > 0;
    };
    while (at < size) {
        CsvRecord record{line, {}};
        bool straysTold = false;
        for (;;) {
            QString field;
            if (at < size && text[at] == u'"') {
                const int opened = line;
                bool closed = false;
                qsizetype run = ++at;  // the start of the text not yet copied into the field
                while (at < size) {
                    if (text[at] == u'"') {
                        field += text.sliced(run, at - run);
                        if (at + 1 < size && text[at + 1] == u'"') {
                            field += u'"';
                            at += 2;
                            run = at;
                            continue;
                        }
                        ++at;
                        closed = true;
                        break;
                    }
                    if (const int length = lineBreakAt(text, at)) {
                        field += text.sliced(run, at - run);
                        field += u'\n';
                        at += length;
                        run = at;
                        ++line;
                        continue;
                    }
                    ++at;
                }
                if (!closed) {
                    out.faults.append(
                        {opened, QCoreApplication::translate(
                                     "Agenda", "a quote opened here is never closed")});
                    // Records already complete stay in out; only the record being read is dropped.
                    return out;
                }
                const qsizetype after = at;
                while (!fieldEnds(at)) ++at;
                if (at > after && !straysTold) {
                    out.faults.append({line, QCoreApplication::translate(
                                                 "Agenda", "text after a closing quote")});
                    straysTold = true;
                }
            } else {
                const qsizetype start = at;
                while (!fieldEnds(at)) ++at;
                field = text.sliced(start, at - start).toString();
            }
            record.fields.append(field);
            // A separator at the very end, as in "a,", loops once more and adds an empty last
            // field, giving {"a", ""}.
            if (at < size && text[at] == separator) {
                ++at;
                continue;
            }
            break;
        }
        // A break at the end of the text adds no empty record after it: "a\n" yields one record.
        if (const int length = lineBreakAt(text, at)) {
            at += length;
            ++line;
        }
        out.records.append(record);
    }
    return out;
}

}  // namespace agenda
