#pragma once

#include <QAccessibleWidget>

class gxButton;

namespace controls {

// gxButton to assistive technology: a push button named by its caption without the
// access-key marker, whose shortcut is its access key and whose Press clicks it.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(gxButton* button);

    // Registers the interface with Qt; once, however often it is called.
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // What a click does: the focus first, then Click if the button is enabled.
    static void press(gxButton* button);
    gxButton* button() const;
};

}  // namespace controls
