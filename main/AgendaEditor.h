#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;

namespace countdown {

class AgendaTable;
class Rundown;

// "Edit…": the agenda as a table, a row a segment, its rows added, removed and moved by the
// keys and the buttons, saved to the agenda's file or another and taken as the agenda at once.
// A cell that cannot stand is marked, says why, and keeps the table from being saved. With no
// agenda loaded it starts a new one from an empty table.
class AgendaEditor : public QDialog {
    Q_OBJECT

public:
    AgendaEditor(Rundown& rundown, QWidget* parent = nullptr);

    // Saves to the agenda's file, or asks where when it has none.
    void save();
    void saveAs();
    // A row below the current one (at the end with none), ready to type its title in.
    void addRow();
    void removeRow();
    void moveUp();
    void moveDown();

    // Asks where to save; empty when the user cancels. Tests put their own in place.
    std::function<QString()> ChooseSavePath;

    AgendaTable* table() const { return m_model; }
    QTableView* view() const { return m_view; }
    // What is wrong, or what a save did not do.
    QLabel* status() const { return m_status; }

private:
    bool saveTo(const QString& path);
    // A cell still being typed in keeps what was typed.
    void commitTyping();
    void showFaults();
    void move(int by);
    int currentRow() const;

    Rundown& m_rundown;
    QString m_path;  // where Save writes; empty until known
    AgendaTable* m_model;
    QTableView* m_view;
    QLabel* m_status;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
};

}  // namespace countdown
