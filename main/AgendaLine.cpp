/*
 * Shows one line of the agenda as white text on black, at the largest size up to m_largest that
 * fits. fit sizes the font with MessageFontSize inside the widget less MessageMarginX and
 * MessageMarginY on each side, then repaints. setText, setLargestFont and every resize call fit.
 * Mouse events pass through to whatever lies beneath.
 */
#include "main/AgendaLine.h"

#include "main/BigTimeFont.h"
#include "main/MessageLine.h"
#include "main/WrappedText.h"

#include <QPainter>

namespace countdown {

AgendaLine::AgendaLine(const QString& name, QWidget* parent) : QWidget(parent) {
    setAccessibleName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AgendaLine::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    setAccessibleDescription(text);
    fit();
}

void AgendaLine::setLargestFont(const QFont& font) {
    m_largest = font;
    fit();
}

void AgendaLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

void AgendaLine::fit() {
    const QSizeF room(width() - 2 * MessageMarginX, height() - 2 * MessageMarginY);
    QFont font = m_largest;
    font.setPointSizeF(MessageFontSize(font, m_text, room, float(m_largest.pointSizeF())));
    setFont(font);
    update();
}

void AgendaLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::white);
    // Only the horizontal margins are taken off here, while fit also allowed for the vertical
    // ones.
    drawWrappedText(painter, QRectF(rect()).adjusted(MessageMarginX, 0, -MessageMarginX, 0), font(),
                    m_text);
}

}  // namespace countdown
