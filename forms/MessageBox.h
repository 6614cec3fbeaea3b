#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace forms {

struct Message {
    enum class Icon { None, Information, Exclamation, Critical };
    QString text;   // always shown as plain text
    QString title;  // empty: the application's name
    Icon icon = Icon::None;
    bool aboveAll = false;  // system-modal: above every window, whatever is on top
};

// Shows the message modally with one OK button.
void MsgBox(QWidget* parent, const Message& message);

// Closes the box MsgBox shows for parent, as OK would; nothing when none is open.
void closeMsgBox(QWidget* parent);

// A custom control's about box: its name as title and first line, then the credit and
// copyright lines.
void ShowAboutBox(QWidget* parent, const QString& controlName);

// Tests put a recorder here so that nothing waits for a click; an empty function
// restores the real boxes.
void setMessagePresenter(std::function<void(const Message&)> presenter);

}  // namespace forms
