#pragma once

#include <QLineEdit>

namespace forms {

// A one-line text box whose length limit holds for what the user types, pastes or drops
// only: text the program puts in is kept whole, and the user may still edit it down.
// LostFocus fires when the focus moves to another control of the same window.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // 0 is no limit.
    int TypingLimit() const { return m_limit; }
    void setTypingLimit(int characters);

signals:
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void limitEdit(const QString& edited);

    int m_limit = 0;
    QString m_before;  // the text as it stood before the user's edit
};

}  // namespace forms
