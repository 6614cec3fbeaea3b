#include "forms/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {

namespace {

std::function<void(const Message&)>& presenter() {
    static std::function<void(const Message&)> p;
    return p;
}

QMessageBox::Icon toQt(Message::Icon icon) {
    switch (icon) {
        case Message::Icon::Information:
            return QMessageBox::Information;
        case Message::Icon::Exclamation:
            return QMessageBox::Warning;
        case Message::Icon::Critical:
            return QMessageBox::Critical;
        case Message::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void setMessagePresenter(std::function<void(const Message&)> p) {
    presenter() = std::move(p);
}

void MsgBox(QWidget* parent, const Message& message) {
    if (presenter()) {
        presenter()(message);
        return;
    }
    // Texts join their lines with carriage return and line feed, as the old boxes did;
    // a plain-text label wants line feeds alone.
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(toQt(message.icon),
                    message.title.isEmpty() ? QApplication::applicationName() : message.title, text,
                    QMessageBox::Ok, message.aboveAll ? nullptr : parent);
    box.setTextFormat(Qt::PlainText);
    if (message.aboveAll) {
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    box.exec();
}

void ShowAboutBox(QWidget* parent, const QString& controlName) {
    MsgBox(parent, {controlName + QStringLiteral(" - ActiveX Control\r\n"
                                                 "Written for Vandrelix Timer by its developers\r\n"
                                                 "Copyright (c) the Vandrelix Timer developers"),
                    controlName, Message::Icon::Information});
}

}  // namespace forms
