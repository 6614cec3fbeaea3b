#include "main/AgendaTable.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QStyle>
#include <array>

namespace countdown {

namespace {

// Each column's cell of a row.
constexpr std::array<QString AgendaRow::*, AgendaTable::ColumnCount> Cells = {
    &AgendaRow::title, &AgendaRow::time,    &AgendaRow::warning, &AgendaRow::caution,
    &AgendaRow::then,  &AgendaRow::message, &AgendaRow::note};

QString cellText(const AgendaRow& row, int column) {
    return row.*Cells[column];
}

// Escaped, so that a title or a reason quoting one is never taken as markup.
QString plainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}

}  // namespace

AgendaTable::AgendaTable(const Rundown& rundown, QList<AgendaRow> rows, QObject* parent)
    : QAbstractTableModel(parent), m_rundown(rundown), m_rows(std::move(rows)) {}

QString AgendaTable::columnName(int column) {
    switch (column) {
        case Time:
            //: a column: how long a segment runs, or the time of day it ends
            return tr("Duration or end");
        case Warning:
            //: a column: the time left at which the warning comes
            return tr("Warning");
        case Caution:
            //: a column: the time left at which the caution comes
            return tr("Caution");
        case Then:
            //: a column: what happens at zero, wait for GO or go on to the next segment
            return tr("Then");
        case Message:
            //: a column: the message shown to the speaker as the segment starts
            return tr("Message");
        case Note:
            return tr("Note");
        default:
            return tr("Title");
    }
}

QString AgendaTable::columnHint(int column) {
    switch (column) {
        case Time:
            //: the forms the agenda file reads (90s, 10m, 1h30m, until) stay as they are
            return tr(
                "How long the segment runs (5, 5:30, 1:05:30, 90s, 10m, 1h30m), or the time of "
                "day it runs to (until 14:30).");
        case Warning:
            return tr("When the warning comes; empty: the settings' time.");
        case Caution:
            return tr("When the caution comes; empty: the settings' time.");
        case Then:
            //: GO is the strip's button; the words the agenda file reads are wait and go
            return tr("At zero: wait for GO, or go on to the next segment at once.");
        case Message:
            return tr(
                "Shown to the speaker as the segment starts: one line, at most 120 characters.");
        case Note:
            //: the rundown is the agenda as the web page shows it
            return tr("A note for the page's rundown.");
        default:
            return tr("The segment's name.");
    }
}

QString AgendaTable::cellFault(int row, int column) const {
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= ColumnCount) return {};
    // The cell alone in a row whose other cells stand, so that a reason belongs to its cell.
    AgendaRow probe;
    probe.title = QStringLiteral("-");
    probe.time = QStringLiteral("1");
    probe.*Cells[column] = cellText(m_rows[row], column);
    return m_rundown.rowFault(probe);
}

QString AgendaTable::firstFault(QModelIndex* where) const {
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < ColumnCount; ++c)
            if (const QString why = cellFault(r, c); !why.isEmpty()) {
                if (where) *where = index(r, c);
                return faultAt(r, c, why);
            }
    return {};
}

QString AgendaTable::faultAt(int row, int column, const QString& why) {
    //: the row's number, the column's name in lower case, then what is wrong with the cell
    return tr("row %1, %2: %3").arg(QString::number(row + 1), columnName(column).toLower(), why);
}

int AgendaTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AgendaTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AgendaTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const QString text = cellText(m_rows[index.row()], index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text;
        case Qt::AccessibleTextRole:
            //: a cell as a screen reader reads it: its column's name, then its text
            return tr("%1: %2").arg(columnName(index.column()),
                                    //: a cell with no text, as a screen reader reads it
                                    text.isEmpty() ? tr("empty") : text);
        case Qt::AccessibleDescriptionRole: {
            const QString why = cellFault(index.row(), index.column());
            return why.isEmpty() ? columnHint(index.column()) : why;
        }
        case Qt::ToolTipRole: {
            const QString why = cellFault(index.row(), index.column());
            return plainToolTip(why.isEmpty() ? columnHint(index.column()) : why);
        }
        case Qt::BackgroundRole:
            if (!cellFault(index.row(), index.column()).isEmpty())
                return QBrush(QColor(255, 205, 205));
            return {};
        case Qt::ForegroundRole:
            // Dark on the mark's light red, whatever the theme's text colour.
            if (!cellFault(index.row(), index.column()).isEmpty()) return QBrush(Qt::black);
            return {};
        case Qt::DecorationRole:
            // Marked by more than its colour.
            if (!cellFault(index.row(), index.column()).isEmpty())
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            return {};
        default:
            return {};
    }
}

bool AgendaTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rows.size()) return false;
    QString& cell = m_rows[index.row()].*Cells[index.column()];
    const QString text = value.toString();
    if (cell == text) return true;
    cell = text;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags AgendaTable::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant AgendaTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return section + 1;
        //: a row's header as a screen reader reads it
        if (role == Qt::AccessibleTextRole) return tr("Segment %1").arg(section + 1);
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return columnName(section);
        case Qt::ToolTipRole:
            return plainToolTip(columnHint(section));
        case Qt::AccessibleDescriptionRole:
            return columnHint(section);
        default:
            return {};
    }
}

bool AgendaTable::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > m_rows.size() || count < 1) return false;
    beginInsertRows(parent, row, row + count - 1);
    AgendaRow fresh;
    fresh.time = QStringLiteral("0:05:00");
    fresh.then = QStringLiteral("wait");
    for (int i = 0; i < count; ++i) m_rows.insert(row, fresh);
    endInsertRows();
    return true;
}

bool AgendaTable::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_rows.size()) return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

bool AgendaTable::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                           const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceRow < 0 ||
        sourceRow + count > m_rows.size() || destinationChild < 0 ||
        destinationChild > m_rows.size())
        return false;
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow + count - 1, destinationParent,
                       destinationChild))
        return false;
    const QList<AgendaRow> moving = m_rows.mid(sourceRow, count);
    m_rows.remove(sourceRow, count);
    const int to = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < count; ++i) m_rows.insert(to + i, moving[i]);
    endMoveRows();
    return true;
}

}  // namespace countdown
