#include "agenda/AgendaFile.h"
#include "agenda/CsvRecords.h"
#include "main/SpeakerMessage.h"
#include "remote/ClockArgument.h"
#include "remote/TimeArgument.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace agenda {

namespace {

// Enough to show what is wrong with a file; the rest are counted.
constexpr int MostFaultLines = 20;

enum class Column { Title, Duration, End, Warning, Caution, Message, Then, Note, Count };

constexpr std::array<QLatin1StringView, int(Column::Count)> ColumnNames = {
    QLatin1StringView("title"),   QLatin1StringView("duration"), QLatin1StringView("end"),
    QLatin1StringView("warning"), QLatin1StringView("caution"),  QLatin1StringView("message"),
    QLatin1StringView("then"),    QLatin1StringView("note")};

// What a header cell made of its column.
constexpr int Unnamed = -1;  // no name: its cells must be empty
constexpr int Ignored = -2;  // a fault of the header already: its cells are not read

QString tooLarge(const QString& name) {
    //: %1 is the file's name.
    return QCoreApplication::translate("Agenda", "%1: the file is larger than %2 KiB")
        .arg(name, QString::number(MaxFileBytes / 1024));
}

QString columnName(Column column) {
    return ColumnNames[int(column)];
}

// A cell as a fault names it, as in: duration "2O:00".
QString cellSaid(Column column, const QString& text) {
    //: %1 is the column's name, which stays as it is; %2 the cell's text in quotes, as in:
    //: duration "2O:00"
    return QCoreApplication::translate("Agenda", "%1 %2")
        .arg(columnName(column), remote::quoted(text));
}

// One fault for each line of the bytes that is not UTF-8, lines counted as the records count
// them.
QList<CsvFault> utf8Faults(QByteArrayView bytes) {
    QList<CsvFault> found;
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        QStringDecoder decoder(
            QStringConverter::Utf8,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        // Decoded only to learn whether it decodes.
        const QString decoded = decoder.decode(bytes.sliced(start, end - start));
        if (decoder.hasError())
            found.append({line, QCoreApplication::translate("Agenda", "not valid UTF-8")});
        if (end == bytes.size()) break;
        end += bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
        start = end;
        ++line;
    }
    return found;
}

// The checks of one row, its reasons said without the file and the line.
class RowReader {
public:
    RowReader(const SegmentCells& cells, QStringList* reasons)
        : m_cells(cells), m_reasons(reasons) {}

    std::optional<Segment> read() {
        Segment s;
        if (m_cells.title) {
            s.title = cell(m_cells.title);
            //: %1 is the title column's name, which stays as it is: the row has no title.
            if (s.title.isEmpty())
                fault(
                    QCoreApplication::translate("Agenda", "no %1").arg(columnName(Column::Title)));
        }
        readLength(s);
        s.warning = time(Column::Warning, m_cells.warning);
        s.caution = time(Column::Caution, m_cells.caution);
        s.message = cell(m_cells.message);
        if (!s.message.isEmpty()) {
            if (const QString why = countdown::messageFault(s.message); !why.isEmpty()) fault(why);
        }
        if (const QString then = cell(m_cells.then); then.compare(u"go", Qt::CaseInsensitive) == 0)
            s.then = Then::Go;
        else if (!then.isEmpty() && then.compare(u"wait", Qt::CaseInsensitive) != 0)
            //: %1 names the column and its cell, as in: then "later"; %2 and %3 are the words
            //: the column takes, which stay as they are.
            fault(QCoreApplication::translate("Agenda", "%1 is not %2 or %3")
                      .arg(cellSaid(Column::Then, then), QStringLiteral("wait"),
                           QStringLiteral("go")));
        s.note = cell(m_cells.note);
        if (m_faulty) return std::nullopt;
        return s;
    }

private:
    // The duration or the end, whichever of the two the row fills.
    void readLength(Segment& s) {
        const bool durations = m_cells.duration.has_value(), ends = m_cells.end.has_value();
        if (!durations && !ends) return;  // a fault of the header
        const QString duration = cell(m_cells.duration), end = cell(m_cells.end);
        if (!duration.isEmpty() && !end.isEmpty()) {
            //: %1 and %2 are the columns' names, which stay as they are.
            fault(QCoreApplication::translate("Agenda", "both %1 and %2 are filled")
                      .arg(columnName(Column::Duration), columnName(Column::End)));
        } else if (!duration.isEmpty()) {
            s.duration = time(Column::Duration, duration);
        } else if (!end.isEmpty()) {
            const remote::ClockArgument parsed =
                remote::parseClockArgument(end, cellSaid(Column::End, end));
            if (parsed.time)
                s.end = *parsed.time;
            else
                fault(parsed.error);
        } else if (durations && ends) {
            //: %1 and %2 are the columns' names, which stay as they are.
            fault(QCoreApplication::translate("Agenda", "neither %1 nor %2 is filled")
                      .arg(columnName(Column::Duration), columnName(Column::End)));
        } else {
            //: %1 is the column's name, which stays as it is.
            fault(QCoreApplication::translate("Agenda", "%1 is empty")
                      .arg(columnName(durations ? Column::Duration : Column::End)));
        }
    }

    // The seconds of a time column's cell; nothing when it is empty or not a time, a fault then.
    std::optional<int> time(Column column, const std::optional<QString>& cellText) {
        const QString text = cell(cellText);
        if (text.isEmpty()) return std::nullopt;
        const remote::TimeArgument parsed = remote::parseTimeArgument(text, cellSaid(column, text));
        if (!parsed.seconds) fault(parsed.error);
        return parsed.seconds;
    }

    static QString cell(const std::optional<QString>& text) {
        return text ? text->trimmed() : QString();
    }

    void fault(const QString& reason) {
        m_faulty = true;
        if (m_reasons) m_reasons->append(reason);
    }

    const SegmentCells& m_cells;
    QStringList* m_reasons;
    bool m_faulty = false;
};

class AgendaReader {
public:
    // Starts from the faults the records were split with.
    explicit AgendaReader(const QList<CsvFault>& faults) : m_faults(faults) {}

    // Reads the records; false when they hold a fault.
    bool read(const QList<CsvRecord>& records) {
        const auto filled = [](const CsvRecord& r) {
            return std::any_of(r.fields.cbegin(), r.fields.cend(),
                               [](const QString& f) { return !f.trimmed().isEmpty(); });
        };
        const auto header = std::find_if(records.cbegin(), records.cend(), filled);
        if (header == records.cend()) {
            if (m_faults.isEmpty())
                m_faults.append({1, QCoreApplication::translate("Agenda", "no header row")});
            return false;
        }
        readHeader(*header);
        int segments = 0;
        for (auto r = header + 1; r != records.cend(); ++r) {
            if (!filled(*r)) continue;
            if (++segments == MaxSegments + 1)
                m_faults.append(
                    {r->line, QCoreApplication::translate("Agenda", "more than %1 segments")
                                  .arg(MaxSegments)});
            readRow(*r);
        }
        if (segments == 0 && m_faults.isEmpty())
            m_faults.append({header->line, QCoreApplication::translate(
                                               "Agenda", "no segments below the header")});
        return m_faults.isEmpty();
    }

    const QList<Segment>& segments() const { return m_segments; }

    // The faults in the order of their lines, one line each, the first MostFaultLines of them.
    QStringList faultLines(const QString& name) {
        std::stable_sort(m_faults.begin(), m_faults.end(),
                         [](const CsvFault& a, const CsvFault& b) { return a.line < b.line; });
        QStringList lines;
        for (qsizetype i = 0; i < m_faults.size() && i < MostFaultLines; ++i)
            lines << QStringLiteral("%1:%2: %3")
                         .arg(name, QString::number(m_faults[i].line), m_faults[i].reason);
        if (const qsizetype more = m_faults.size() - MostFaultLines; more > 0) {
            //: %1 is how many faults the lines above leave out.
            const char* left = QT_TRANSLATE_NOOP("Agenda", "and %1 more faults");
            if (more == 1)
                //: %1 is how many faults the lines above leave out.
                left = QT_TRANSLATE_NOOP("Agenda", "and %1 more fault");
            lines << QStringLiteral("%1:%2: %3")
                         .arg(name, QString::number(m_faults[MostFaultLines].line),
                              QCoreApplication::translate("Agenda", left).arg(more));
        }
        return lines;
    }

private:
    void readHeader(const CsvRecord& header) {
        m_line = header.line;
        for (const QString& field : header.fields) {
            const QString name = field.trimmed();
            int column = Unnamed;
            if (!name.isEmpty()) {
                const auto known = std::find_if(
                    ColumnNames.cbegin(), ColumnNames.cend(),
                    [&](QLatin1StringView n) { return name.compare(n, Qt::CaseInsensitive) == 0; });
                if (known == ColumnNames.cend()) {
                    //: %1 is the column's name as the file has it, in quotes.
                    fault(QCoreApplication::translate("Agenda", "unknown column %1")
                              .arg(remote::quoted(name)));
                    column = Ignored;
                } else if (m_columns.contains(int(known - ColumnNames.cbegin()))) {
                    //: %1 is the column's name as the file has it, in quotes.
                    fault(QCoreApplication::translate("Agenda", "column %1 is named twice")
                              .arg(remote::quoted(name)));
                    column = Ignored;
                } else {
                    column = int(known - ColumnNames.cbegin());
                }
            }
            m_columns.append(column);
        }
        //: %1 is the column's name, which stays as it is.
        if (!has(Column::Title))
            fault(QCoreApplication::translate("Agenda", "no %1 column")
                      .arg(columnName(Column::Title)));
        if (!has(Column::Duration) && !has(Column::End))
            //: %1 and %2 are the columns' names, which stay as they are.
            fault(QCoreApplication::translate("Agenda", "no %1 or %2 column")
                      .arg(columnName(Column::Duration), columnName(Column::End)));
    }

    void readRow(const CsvRecord& row) {
        m_line = row.line;
        m_row = &row.fields;
        const qsizetype faultsBefore = m_faults.size();
        if (row.fields.size() != m_columns.size()) {
            const QString fields = QString::number(row.fields.size()),
                          columns = QString::number(m_columns.size());
            if (row.fields.size() == 1)
                //: %1 is how many fields the row has, %2 how many the header has.
                fault(QCoreApplication::translate("Agenda", "%1 field where the header has %2")
                          .arg(fields, columns));
            else
                //: %1 is how many fields the row has, %2 how many the header has.
                fault(QCoreApplication::translate("Agenda", "%1 fields where the header has %2")
                          .arg(fields, columns));
            return;
        }
        const SegmentCells cells{cell(Column::Title),   cell(Column::Duration),
                                 cell(Column::End),     cell(Column::Warning),
                                 cell(Column::Caution), cell(Column::Message),
                                 cell(Column::Then),    cell(Column::Note)};
        QStringList reasons;
        const std::optional<Segment> s = readSegment(cells, &reasons);
        for (const QString& reason : reasons) fault(reason);
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            if (m_columns[i] == Unnamed && !row.fields[i].trimmed().isEmpty())
                //: %1 is the column's number, from 1 at the left.
                fault(
                    QCoreApplication::translate("Agenda", "a value in column %1, which has no name")
                        .arg(i + 1));
        if (s && m_faults.size() == faultsBefore) m_segments.append(*s);
    }

    bool has(Column column) const { return m_columns.contains(int(column)); }

    // The current row's cell of the column, blanks around it taken off; nothing when the header
    // has no such column.
    std::optional<QString> cell(Column column) const {
        const qsizetype i = m_columns.indexOf(int(column));
        if (i < 0) return std::nullopt;
        return (*m_row)[i].trimmed();
    }

    void fault(const QString& reason) { m_faults.append({m_line, reason}); }

    QList<int> m_columns;  // each header cell's Column, or Unnamed or Ignored
    QList<CsvFault> m_faults;
    QList<Segment> m_segments;
    int m_line = 0;                      // of the row being read
    const QStringList* m_row = nullptr;  // its fields
};

}  // namespace

std::optional<Segment> readSegment(const SegmentCells& cells, QStringList* reasons) {
    return RowReader(cells, reasons).read();
}

std::optional<QList<Segment>> readAgenda(const QByteArray& bytes, const QString& fileName,
                                         QStringList* faults) {
    const QString name = settings::plainText(fileName);
    if (bytes.size() > MaxFileBytes) {
        if (faults) *faults = QStringList{tooLarge(name)};
        return std::nullopt;
    }
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
    // Text that is not UTF-8 is refused before it is read: its separators and quotes could be
    // anything.
    if (const QList<CsvFault> notUtf8 = utf8Faults(body); !notUtf8.isEmpty()) {
        if (faults) *faults = AgendaReader(notUtf8).faultLines(name);
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(body);
    const CsvRecords csv = splitCsv(text, csvSeparator(text));
    AgendaReader agenda(csv.faults);
    if (!agenda.read(csv.records)) {
        if (faults) *faults = agenda.faultLines(name);
        return std::nullopt;
    }
    return agenda.segments();
}

std::optional<QList<Segment>> loadAgenda(const QString& path, QStringList* faults) {
    const QFileInfo info(path);
    const QString name = settings::plainText(info.fileName());
    const auto refuse = [&](const QString& line) -> std::optional<QList<Segment>> {
        if (faults) *faults = QStringList{line};
        return std::nullopt;
    };
    //: %1 is the file's name.
    if (!info.exists())
        return refuse(QCoreApplication::translate("Agenda", "%1: no such file").arg(name));
    //: %1 is the file's name.
    if (!info.isFile())
        return refuse(QCoreApplication::translate("Agenda", "%1: not a file").arg(name));
    if (info.size() > MaxFileBytes) return refuse(tooLarge(name));
    QFile file(path);
    const auto unreadable = [&] {
        //: %1 is the file's name; %2 why it cannot be read.
        return refuse(QCoreApplication::translate("Agenda", "%1: cannot be read: %2")
                          .arg(name, file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly)) return unreadable();
    // One byte more than may be read, in case the file grew since its size was asked.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return unreadable();
    return readAgenda(bytes, info.fileName(), faults);
}

}  // namespace agenda
