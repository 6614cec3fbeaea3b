#include "console/Prefs.h"

// Being built: the dialog's controls and handlers follow.
Prefs::Prefs(QWidget* owner, std::function<void()> UpdateTime)
    : QDialog(owner), m_updateTime(std::move(UpdateTime)) {
    setWindowTitle(QStringLiteral(" Timer Console"));
}

void Prefs::Show(QWidget* owner, std::function<void()> UpdateTime) {
    Prefs dialog(owner, std::move(UpdateTime));
    dialog.Form_Load();
    dialog.exec();
}

void Prefs::Form_Load() {}
void Prefs::done(int result) {
    QDialog::done(result);
}
