/*
 * Builds the agenda editor: a table view over an AgendaTable model that holds its own copy of the
 * rundown's rows, row and file buttons with their own key actions, and a status label. Every
 * change to the model's rows and every move of the current cell reruns showFaults, which sets
 * which row buttons are enabled and shows a fault. Saving commits any cell still being typed in,
 * refuses while any cell has a fault, and then hands the rows to the rundown's saveRows, closing
 * the dialog as accepted on success. Save with no known path goes through Save as, which asks
 * ChooseSavePath.
 */
#include "main/AgendaEditor.h"

#include "main/AgendaTable.h"
#include "main/Rundown.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace countdown {

namespace {

// A cell's field tells a screen reader which cell it is and what is wrong with it.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Rows are numbered from one, so row index 2 reads "… of segment 3". The description is the
    // model's AccessibleDescriptionRole, which is the cell's fault or else its column's hint, read
    // once when the editor opens.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The base delegate may give no editor, and then there is nothing to label.
        if (editor) {
            //: a cell being typed in: its column's name, then its row's number
            editor->setAccessibleName(AgendaEditor::tr("%1 of segment %2")
                                          .arg(AgendaTable::columnName(index.column()),
                                               QString::number(index.row() + 1)));
            editor->setAccessibleDescription(index.data(Qt::AccessibleDescriptionRole).toString());
        }
        return editor;
    }
};

// A button with its key on its tooltip, for the mouse and for a screen reader alike. The key
// acts at once, as the click does, rather than as the button's animated shortcut.
QPushButton* button(QWidget* parent, const QString& text, const QString& name, const QString& what,
                    const QKeySequence& key) {
    auto* b = new QPushButton(text, parent);
    //: what a button does, then its key
    const QString described =
        AgendaEditor::tr("%1 (%2)").arg(what, key.toString(QKeySequence::NativeText));
    b->setAccessibleName(name);
    b->setAccessibleDescription(described);
    b->setToolTip(described);
    b->setAutoDefault(false);
    // Escape is the dialog's own, after a cell being typed in has had it.
    if (key != QKeySequence(Qt::Key_Escape)) {
        // The action belongs to the dialog, so the key works wherever focus is in the dialog. It
        // clicks only an enabled button, so Delete with no current row does nothing.
        auto* action = new QAction(b);
        action->setShortcut(key);
        parent->addAction(action);
        QObject::connect(action, &QAction::triggered, b, [b] {
            if (b->isEnabled()) b->click();
        });
    }
    return b;
}

QString notSaved(const QString& why) {
    return AgendaEditor::tr("Not saved: %1").arg(why);
}

}  // namespace

AgendaEditor::AgendaEditor(Rundown& rundown, QWidget* parent)
    : QDialog(parent), m_rundown(rundown), m_path(rundown.isLoaded() ? rundown.file() : QString()) {
    setWindowTitle(m_path.isEmpty() ? tr("New agenda")
                                    //: the editor's title: the agenda's file name
                                    : tr("Agenda %1").arg(QFileInfo(m_path).fileName()));
    setAccessibleName(windowTitle());
    setAccessibleDescription(tr("A row for each segment, run one after another from the top."));

    // The model edits its own list of rows, and the rundown sees them only through saveRows.
    m_model = new AgendaTable(rundown, rundown.rows(), this);
    m_view = new QTableView(this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new CellDelegate(m_view));
    m_view->setAccessibleName(tr("Segments"));
    m_view->setAccessibleDescription(
        tr("Type to edit a cell. Insert adds a row, Delete removes one, Alt+Up and Alt+Down move "
           "it."));
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts editing as soon as the user types on a cell, as the view's description
    // says.
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // The table's corner selects all, which one cell at a time has no use for; a screen reader
    // still meets it.
    m_view->setCornerButtonEnabled(false);
    // Each button child of the view, the corner button among them, gets this name.
    for (auto* corner : m_view->findChildren<QAbstractButton*>())
        corner->setAccessibleName(tr("Table corner"));
    m_view->setColumnWidth(AgendaTable::Title, 200);
    m_view->setColumnWidth(AgendaTable::Message, 200);

    auto* add = button(this, tr("&Add"), tr("Add segment"),
                       tr("Add a segment below the selected one"), QKeySequence(Qt::Key_Insert));
    m_remove = button(this, tr("&Remove"), tr("Remove segment"), tr("Remove the selected segment"),
                      QKeySequence(Qt::Key_Delete));
    m_up = button(this, tr("Move &up"), tr("Move segment up"), tr("Move the selected segment up"),
                  QKeySequence(Qt::ALT | Qt::Key_Up));
    m_down = button(this, tr("Move &down"), tr("Move segment down"),
                    tr("Move the selected segment down"), QKeySequence(Qt::ALT | Qt::Key_Down));
    auto* saveButton = button(this, tr("&Save"), tr("Save"),
                              tr("Save the agenda and run it as it now is"), QKeySequence::Save);
    auto* saveAsButton = button(this, tr("Save &as…"), tr("Save as"),
                                tr("Save the agenda to another file and run it"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    auto* cancel = button(this, tr("Cancel"), tr("Cancel"), tr("Close without saving"),
                          QKeySequence(Qt::Key_Escape));
    connect(add, &QPushButton::clicked, this, &AgendaEditor::addRow);
    connect(m_remove, &QPushButton::clicked, this, &AgendaEditor::removeRow);
    connect(m_up, &QPushButton::clicked, this, &AgendaEditor::moveUp);
    connect(m_down, &QPushButton::clicked, this, &AgendaEditor::moveDown);
    connect(saveButton, &QPushButton::clicked, this, &AgendaEditor::save);
    connect(saveAsButton, &QPushButton::clicked, this, &AgendaEditor::saveAs);
    connect(cancel, &QPushButton::clicked, this, &AgendaEditor::reject);

    m_status = new QLabel(this);
    // Its reasons quote what was typed.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setAccessibleName(tr("Status"));

    // The default chooser opens in the current file's folder, or in the file dialog's own default
    // when there is no file yet. The csv suffix is added to a name typed without one, and
    // cancelling gives an empty path.
    ChooseSavePath = [this] {
        QFileDialog dialog(this, tr("Save agenda as"),
                           m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath(),
                           tr("Agenda (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };

    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* b : {add, m_remove, m_up, m_down}) rowButtons->addWidget(b);
    rowButtons->addStretch();
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addStretch();
    for (QPushButton* b : {saveButton, saveAsButton, cancel}) fileButtons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(rowButtons);
    layout->addWidget(m_status);
    layout->addLayout(fileButtons);
    resize(900, 420);

    // Each of these reruns showFaults, so the status and the buttons never lag behind an edit, an
    // insert, a removal, a move or a change of the current cell.
    const auto changed = [this] { showFaults(); };
    connect(m_model, &QAbstractItemModel::dataChanged, this, changed);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, changed);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, changed);
    // With an empty table there is no current cell, so only Add is enabled.
    if (m_model->rowCount() > 0) m_view->setCurrentIndex(m_model->index(0, 0));
    m_view->setFocus();
    showFaults();
}

// -1 when no cell is current; callers treat that as "no row".
int AgendaEditor::currentRow() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void AgendaEditor::showFaults() {
    const int row = currentRow();
    // For example, with 3 rows and row index 2 current, Up is enabled and Down is not, because 3 <
    // 3 fails.
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_model->rowCount());
    if (m_model->rowCount() == 0) {
        //: Insert is the key
        m_status->setText(tr("No segments yet: Insert adds one."));
        return;
    }
    // The cell the user is on first, else the first that cannot stand.
    QString fault;
    if (const QModelIndex current = m_view->currentIndex(); current.isValid()) {
        if (const QString why = m_model->cellFault(current.row(), current.column()); !why.isEmpty())
            fault = AgendaTable::faultAt(current.row(), current.column(), why);
    }
    if (fault.isEmpty()) fault = m_model->firstFault();
    // faultAt starts with a lower-case "row", so its first letter is raised for the label.
    m_status->setText(fault.isEmpty() ? QString() : fault.at(0).toUpper() + fault.mid(1));
}

void AgendaEditor::addRow() {
    // With row index 2 current, the new row goes in at 3. With no current row, currentRow()+1 is
    // 0, so it goes at the end. The model fills in 0:05:00 and "wait".
    const int row = currentRow() + 1 > 0 ? currentRow() + 1 : m_model->rowCount();
    m_model->insertRows(row, 1);
    const QModelIndex title = m_model->index(row, AgendaTable::Title);
    m_view->setCurrentIndex(title);
    m_view->setFocus();
}

void AgendaEditor::removeRow() {
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) return;
    m_model->removeRows(current.row(), 1);
    // Keeps the row number and the column where possible. Removing index 3 of 4 rows leaves 3
    // rows, so min(3, 2) lands on index 2, the new last row.
    if (m_model->rowCount() > 0)
        m_view->setCurrentIndex(
            m_model->index(std::min(current.row(), m_model->rowCount() - 1), current.column()));
    showFaults();
}

void AgendaEditor::moveUp() {
    move(-1);
}

void AgendaEditor::moveDown() {
    move(1);
}

// Moves that would leave the table return quietly, and the buttons are disabled there anyway.
void AgendaEditor::move(int by) {
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) return;
    const int to = current.row() + by;
    if (to < 0 || to >= m_model->rowCount()) return;
    // Rows move to before the destination: one down lands before the row after next.
    m_model->moveRow({}, current.row(), {}, by > 0 ? to + 1 : to);
    m_view->setCurrentIndex(m_model->index(to, current.column()));
}

void AgendaEditor::commitTyping() {
    QWidget* editor = QApplication::focusWidget();
    while (editor && editor->parentWidget() != m_view->viewport()) editor = editor->parentWidget();
    if (!editor) return;
    // commitData and closeEditor are protected slots of the view, so they are called by name
    // through the meta-object system.
    QMetaObject::invokeMethod(m_view, "commitData", Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(
        m_view, "closeEditor", Q_ARG(QWidget*, editor),
        Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

void AgendaEditor::save() {
    // With no file yet, Save behaves exactly as Save as.
    if (m_path.isEmpty()) {
        saveAs();
        return;
    }
    saveTo(m_path);
}

void AgendaEditor::saveAs() {
    // Committed first, so that the fault check sees what is still being typed.
    commitTyping();
    // Nothing is asked for a table that cannot be saved anyway.
    QModelIndex where;
    if (const QString fault = m_model->firstFault(&where); !fault.isEmpty()) {
        m_status->setText(notSaved(fault));
        // The first faulty cell becomes current, so the user lands on it.
        m_view->setCurrentIndex(where);
        return;
    }
    const QString path = ChooseSavePath();
    if (path.isEmpty()) return;
    // m_path changes only after a successful save, so a failed Save as leaves Save writing where
    // it did before.
    if (saveTo(path)) m_path = path;
}

bool AgendaEditor::saveTo(const QString& path) {
    // Save reaches here directly, without saveAs, so typing is committed and faults are checked
    // again here.
    commitTyping();
    QModelIndex where;
    QString error = m_model->firstFault(&where);
    if (!error.isEmpty()) {
        m_view->setCurrentIndex(where);
    } else if (m_rundown.saveRows(m_model->rows(), path, &error)) {
        accept();
        return true;
    }
    // error holds either the table's first fault or the reason saveRows gave; either way the
    // dialog stays open.
    m_status->setText(notSaved(error));
    m_view->setFocus();
    return false;
}

}  // namespace countdown
