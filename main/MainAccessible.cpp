// The countdown window to assistive technology: a window, named by its title. The time
// labels and the buttons on it describe themselves; the message to the speaker is text.
#include "main/Main.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* windowInterface(const QString& key, QObject* object) {
    if (key != QLatin1String("Main")) return nullptr;
    auto* form = qobject_cast<Main*>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

// The message to the speaker reads as text named for what it is, the message itself its
// description; the banner is a window named by its title. The agenda's lines in full screen
// read the same way.
QAccessibleInterface* messageInterface(const QString& key, QObject* object) {
    if (key == QLatin1String("countdown::MessageLine") ||
        key == QLatin1String("countdown::AgendaLine"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    if (key == QLatin1String("countdown::MessageBanner"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

void Main::ConnectAccessibility() {
    static const bool installed = (QAccessible::installFactory(windowInterface),
                                   QAccessible::installFactory(messageInterface), true);
    Q_UNUSED(installed);
}
