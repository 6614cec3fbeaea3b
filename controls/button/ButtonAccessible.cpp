#include "controls/button/ButtonAccessible.h"

#include "controls/button/gxButton.h"

#include <QKeySequence>

namespace controls {

namespace {

QAccessibleInterface* makeInterface(const QString& key, QObject* object) {
    if (key != QLatin1String("gxButton")) return nullptr;
    auto* button = qobject_cast<gxButton*>(object);
    return button ? new ButtonAccessible(button) : nullptr;
}

// The caption as drawn: every "&" is dropped.
QString shownCaption(const QString& caption) {
    QString shown = caption;
    return shown.remove(QLatin1Char('&'));
}

// The character after the first "&", as the button's shortcut takes it.
QString accessKey(const QString& caption) {
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= caption.size()) return {};
    const auto key = Qt::Key(caption[amp + 1].toUpper().unicode());
    return QKeySequence(QKeyCombination(Qt::AltModifier, key)).toString(QKeySequence::NativeText);
}

void notify(gxButton* button, const QString& property) {
    if (property == QLatin1String("Caption")) {
        QAccessibleEvent event(button, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    } else if (property == QLatin1String("Enabled")) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

ButtonAccessible::ButtonAccessible(gxButton* button)
    : QAccessibleWidget(button, QAccessible::PushButton) {
    // Enabled is the button's own state, so Qt would not tell of its changes.
    QObject::connect(button, &gxButton::propertyChanged, button,
                     [button](const QString& property) { notify(button, property); });
}

void ButtonAccessible::install() {
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    Q_UNUSED(installed);
}

gxButton* ButtonAccessible::button() const {
    return static_cast<gxButton*>(widget());
}

QString ButtonAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? shownCaption(button()->Caption())
                                                        : widget()->accessibleName();
        case QAccessible::Accelerator:
            return accessKey(button()->Caption());
        case QAccessible::Description:
            // The tool tip as set, not the markup it is shown in.
            return widget()->accessibleDescription().isEmpty() ? button()->ToolTipText()
                                                               : widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (!button()->Enabled()) state.disabled = true;
    return state;
}

QStringList ButtonAccessible::actionNames() const {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Later, as a click would come: a Click handler may run an event loop of its own (a
    // modal dialog) or end the program, and the caller waits for this to return.
    gxButton* target = button();
    QMetaObject::invokeMethod(
        target, [target] { press(target); }, Qt::QueuedConnection);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    const QString key = accessKey(button()->Caption());
    if (actionName != pressAction() || key.isEmpty()) return {};
    return {key};
}

void ButtonAccessible::press(gxButton* button) {
    // As a click, so that the control that had the focus hears that it lost it (a console
    // field then tidies its number) before the button acts.
    if (button->focusPolicy() != Qt::NoFocus && button->isEnabled())
        button->setFocus(Qt::OtherFocusReason);
    button->UserControl_Click();
}

}  // namespace controls
