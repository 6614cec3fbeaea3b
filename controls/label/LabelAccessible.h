#pragma once

#include <QAccessibleWidget>

class gxLabel;

namespace controls {

// gxLabel to assistive technology: static text named by its caption, or, as a hyperlink,
// a link whose Press follows it as a click does.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(gxLabel* label);

    // Registers the interface with Qt; once, however often it is called.
    static void install();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    gxLabel* label() const;
};

}  // namespace controls
