/*
 * A QLabel whose setters map the form's colour and alignment values onto Qt's palette and
 * alignment flags. With auto-size on, a new caption or font resizes it to its size hint; resize
 * keeps its top-left corner.
 */
#include "forms/Label.h"

#include <QEvent>

namespace forms {

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
    // A label draws on its parent, beneath the parent's other controls.
    lower();
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(ButtonFace);
    setText(caption);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    fitText();
}

void Label::setTextAlignment(Alignment alignment) {
    const Qt::Alignment across = alignment == RightJustify ? Qt::AlignRight
                                 : alignment == Center     ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
    // Vertical alignment is always top, whatever the horizontal choice.
    setAlignment(across | Qt::AlignTop);
}

void Label::setAutoSize(bool on) {
    m_autoSize = on;
    fitText();
}

void Label::setTransparent(bool on) {
    // Transparency only stops the background fill, and setBackColor turns the fill back on.
    setAutoFillBackground(!on);
}

void Label::setForeColor(Color colour) {
    QPalette p = palette();
    // Only the active and inactive text colours change, so a disabled label keeps the style's
    // greyed text.
    p.setColor(QPalette::Active, QPalette::WindowText, toQColor(colour));
    p.setColor(QPalette::Inactive, QPalette::WindowText, toQColor(colour));
    setPalette(p);
}

void Label::setBackColor(Color colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
    setAutoFillBackground(true);
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Refits after the base class has taken the new font, so sizeHint measures with it.
    if (event->type() == QEvent::FontChange) fitText();
}

void Label::fitText() {
    // With auto-size off, the label keeps whatever size it was given.
    if (m_autoSize) resize(sizeHint());
}

}  // namespace forms
