// The console to assistive technology: each field is named by the caption beside it, and
// by its frame's caption where two fields share one ("Countdown From: Hours"); each label
// is tied to its field, so a reader says the caption when the field takes the focus; the
// frames are groups named by their captions.
#include "console/Prefs.h"

#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/TextBox.h"

#include <QAccessibleWidget>
#include <QCheckBox>

namespace {

QAccessibleInterface* frameInterface(const QString& key, QObject* object) {
    if (key != QLatin1String("forms::Frame")) return nullptr;
    auto* frame = qobject_cast<forms::Frame*>(object);
    return frame ? new QAccessibleWidget(frame, QAccessible::Grouping) : nullptr;
}

// A caption as a name: without the blanks around it or the colon after it.
QString asName(const QString& caption) {
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();  // a language may set the colon apart
}

void tie(QLabel* caption, QWidget* field, const QString& group = QString()) {
    caption->setBuddy(field);
    const QString name = asName(caption->text());
    //: A time field's accessible name: %1 is its frame's caption, %2 the caption beside it.
    field->setAccessibleName(group.isEmpty() ? name : Prefs::tr("%1: %2").arg(group, name));
}

}  // namespace

void Prefs::ConnectAccessibility() {
    static const bool installed = (QAccessible::installFactory(frameInterface), true);
    Q_UNUSED(installed);

    // The check box stands on the warning frame's edge in place of its caption.
    const QString countdown = asName(Frame1->Caption());
    const QString warning = asName(chkIsWarning->text());
    Frame1->setAccessibleName(countdown);
    Frame2->setAccessibleName(warning);

    tie(Label4, txtHours, countdown);
    tie(Label5, txtMinutes, countdown);
    tie(Label6, txtSeconds, countdown);
    tie(lblWarn[1], txtWarnHrs, warning);
    tie(lblWarn[2], txtWarnMins, warning);
    tie(lblWarn[3], txtWarnSecs, warning);
    tie(Label12, txtTimesUpMessage);
    tie(Label1, txtPausedMessage);
    // Its caption is the check box that switches it on, which no label can stand for.
    txtMessage->setAccessibleName(asName(chkIsPopMessage->text()));
}
