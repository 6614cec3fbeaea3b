#include "forms/MessageBox.h"

#include "forms/Monitors.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <optional>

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

// A box above all windows has no parent to centre on; with several monitors it opens on
// the one its parent's window stands on rather than wherever the toolkit guesses.
class MonitorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    std::optional<QRect> area;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sizes the box to its text
        if (area) move(area->center() - QPoint(width() / 2, height() / 2));
    }
};

// The boxes MsgBox waits on, with the parent each was shown for.
QList<std::pair<QMessageBox*, QWidget*>>& openBoxes() {
    static QList<std::pair<QMessageBox*, QWidget*>> boxes;
    return boxes;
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
    MonitorBox box(toQt(message.icon),
                   message.title.isEmpty() ? QApplication::applicationName() : message.title, text,
                   QMessageBox::Ok, message.aboveAll ? nullptr : parent);
    box.setTextFormat(Qt::PlainText);
    if (message.aboveAll) {
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        if (parent && severalMonitors())
            box.area = screenUnder(parent->window()->geometry())->availableGeometry();
    }
    const std::pair<QMessageBox*, QWidget*> open{&box, parent};
    openBoxes() << open;
    const auto forget = qScopeGuard([&] { openBoxes().removeOne(open); });
    box.exec();
}

void closeMsgBox(QWidget* parent) {
    for (const auto& [box, shownFor] : openBoxes())
        if (shownFor == parent) box->done(QMessageBox::Ok);
}

void ShowAboutBox(QWidget* parent, const QString& controlName) {
    //: A control's about box: %1 is the control's name, %2 the program's.
    const QString text = QCoreApplication::translate("Forms",
                                                     "%1 - ActiveX Control\r\n"
                                                     "Written for %2 by its developers\r\n"
                                                     "Copyright (c) the %2 developers")
                             .arg(controlName, QStringLiteral("Vandrelix Timer"));
    MsgBox(parent, {text, controlName, Message::Icon::Information});
}

}  // namespace forms
