#pragma once

#include "main/Rundown.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace countdown {

// An agenda's rows as a table to edit, each cell checked as the agenda file checks it.
class AgendaTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Title, Time, Warning, Caution, Then, Message, Note, ColumnCount };

    AgendaTable(const Rundown& rundown, QList<AgendaRow> rows, QObject* parent = nullptr);

    const QList<AgendaRow>& rows() const { return m_rows; }
    // Why the cell cannot stand, in the agenda file's words; empty when it can.
    QString cellFault(int row, int column) const;
    // "row 2, title: no title" for the first cell that cannot stand, and where it is; empty
    // when every cell can.
    QString firstFault(QModelIndex* where = nullptr) const;
    // A cell's fault as firstFault tells it, where it is first.
    static QString faultAt(int row, int column, const QString& why);
    // What the column holds, for its header's tooltip and a field's description.
    static QString columnHint(int column);
    static QString columnName(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // New rows are new segments, counting five minutes and waiting at zero.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

private:
    const Rundown& m_rundown;
    QList<AgendaRow> m_rows;
};

}  // namespace countdown
