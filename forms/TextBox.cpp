#include "forms/TextBox.h"

#include <QFocusEvent>
#include <algorithm>

namespace forms {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // textEdited comes before textChanged, so m_before still holds the text the edit
    // started from when limitEdit runs. A cut edit's textChanged carries the uncut text,
    // so the box itself is asked.
    connect(this, &QLineEdit::textEdited, this, &TextBox::limitEdit);
    connect(this, &QLineEdit::textChanged, this, [this] { m_before = text(); });
}

void TextBox::setTypingLimit(int characters) {
    m_limit = std::max(0, characters);
}

// An edit may grow the text up to the limit, or not at all when the program's text is
// already longer; what it inserted beyond that is cut off.
void TextBox::limitEdit(const QString& edited) {
    const qsizetype allowed = std::max<qsizetype>(m_limit, m_before.size());
    if (m_limit == 0 || edited.size() <= allowed) return;

    qsizetype prefix = 0;
    while (prefix < m_before.size() && prefix < edited.size() && m_before[prefix] == edited[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < m_before.size() - prefix && suffix < edited.size() - prefix &&
           m_before[m_before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    const QString inserted = edited.mid(prefix, edited.size() - prefix - suffix);
    const QString kept = inserted.left(inserted.size() - (edited.size() - allowed));
    setText(edited.left(prefix) + kept + edited.right(suffix));
    setCursorPosition(int(prefix + kept.size()));
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu keeps the focus in this window.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit LostFocus();
}

}  // namespace forms
