// The countdown window to assistive technology: a window, named by its title. The time
// labels and the buttons on it describe themselves.
#include "main/Main.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* windowInterface(const QString& key, QObject* object) {
    if (key != QLatin1String("Main")) return nullptr;
    auto* form = qobject_cast<Main*>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

void Main::ConnectAccessibility() {
    static const bool installed = (QAccessible::installFactory(windowInterface), true);
    Q_UNUSED(installed);
}
