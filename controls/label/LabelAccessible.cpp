#include "controls/label/LabelAccessible.h"

#include "controls/label/gxLabel.h"

namespace controls {

namespace {

QAccessibleInterface* makeInterface(const QString& key, QObject* object) {
    if (key != QLatin1String("gxLabel")) return nullptr;
    auto* label = qobject_cast<gxLabel*>(object);
    return label ? new LabelAccessible(label) : nullptr;
}

}  // namespace

LabelAccessible::LabelAccessible(gxLabel* label) : QAccessibleWidget(label) {
    // The caption is drawn, not a widget's text, so Qt would not tell of its changes; a
    // reader that keeps names must hear of each new time.
    QObject::connect(label, &gxLabel::propertyChanged, label, [label](const QString& property) {
        if (property != QLatin1String("Caption")) return;
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

void LabelAccessible::install() {
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    Q_UNUSED(installed);
}

gxLabel* LabelAccessible::label() const {
    return static_cast<gxLabel*>(widget());
}

QAccessible::Role LabelAccessible::role() const {
    return label()->Hyperlink() ? QAccessible::Link : QAccessible::StaticText;
}

QString LabelAccessible::text(QAccessible::Text t) const {
    const QWidget* w = widget();
    switch (t) {
        case QAccessible::Name:
            return w->accessibleName().isEmpty() ? label()->Caption().trimmed()
                                                 : w->accessibleName();
        case QAccessible::Description:
            // The address a link opens; otherwise the tool tip as set, not its markup.
            if (!w->accessibleDescription().isEmpty()) return w->accessibleDescription();
            return label()->Hyperlink() ? label()->HyperlinkURL() : label()->ToolTipText();
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State LabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (label()->Hyperlink()) state.linked = true;
    return state;
}

QStringList LabelAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (label()->Hyperlink()) names.prepend(pressAction());
    return names;
}

void LabelAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction() || !label()->Hyperlink()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Later, as a click would come: following may show a message box, and the caller
    // waits for this to return.
    gxLabel* target = label();
    QMetaObject::invokeMethod(
        target, [target] { target->FollowHyperlink(); }, Qt::QueuedConnection);
}

}  // namespace controls
