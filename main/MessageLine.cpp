#include "main/MessageLine.h"

#include "main/WrappedText.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace countdown {

namespace {

constexpr qint64 FlashMs = 5000;
constexpr qint64 FlashHalfPeriodMs = 500;
// Wider than any monitor: the text in one line.
constexpr qreal OneLineWidth = 1e6;

bool isDismissKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

}  // namespace

bool flashInverted(qint64 msSinceShown) {
    return msSinceShown >= 0 && msSinceShown < FlashMs &&
           (msSinceShown / FlashHalfPeriodMs) % 2 == 0;
}

MessageLine::MessageLine(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Message to the speaker"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("click to dismiss"));
    m_flash.setSingleShot(true);
    m_flash.setTimerType(Qt::PreciseTimer);
    connect(&m_flash, &QTimer::timeout, this, &MessageLine::flashStep);
}

void MessageLine::showText(const QString& text, bool flash) {
    m_text = text;
    setAccessibleDescription(text);
    m_flash.stop();
    if (flash) {
        m_shown.start();
        m_flash.start(FlashHalfPeriodMs);
    }
    update();
}

void MessageLine::announce() {
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

bool MessageLine::isInverted() const {
    return m_flash.isActive() && flashInverted(m_shown.elapsed());
}

// Each step waits for the next half second from the show, so a late step never shortens the
// phase after it.
void MessageLine::flashStep() {
    update();
    const qint64 elapsed = m_shown.elapsed();
    if (elapsed < FlashMs) m_flash.start(int(FlashHalfPeriodMs - elapsed % FlashHalfPeriodMs));
}

QSize MessageLine::sizeFor(int minWidth, int maxWidth) const {
    // A text broken into lines takes the whole width, so it is broken as little as it can be.
    const QSizeF oneLine = wrappedTextSize(font(), m_text, OneLineWidth);
    const int width = std::clamp(int(std::ceil(oneLine.width())) + 2 * MessageMarginX,
                                 std::min(minWidth, maxWidth), maxWidth);
    const QSizeF broken = wrappedTextSize(font(), m_text, width - 2 * MessageMarginX);
    return {width, int(std::ceil(broken.height())) + 2 * MessageMarginY};
}

void MessageLine::paintEvent(QPaintEvent*) {
    const bool inverted = isInverted();
    QPainter painter(this);
    painter.fillRect(rect(), inverted ? Qt::white : Qt::black);
    painter.setPen(inverted ? Qt::black : Qt::white);
    drawWrappedText(painter, QRectF(rect()).adjusted(MessageMarginX, 0, -MessageMarginX, 0), font(),
                    m_text);
}

// Other buttons go on to the window under the line: a right-click there opens the menu.
void MessageLine::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void MessageLine::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    emit dismissed();
}

// Escape is also the window's shortcut, which its tool windows share; the line with the
// focus takes it first.
bool MessageLine::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isDismissKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void MessageLine::keyPressEvent(QKeyEvent* event) {
    if (isDismissKey(event))
        emit dismissed();
    else
        QWidget::keyPressEvent(event);
}

void MessageLine::hideEvent(QHideEvent* event) {
    m_flash.stop();
    QWidget::hideEvent(event);
}

}  // namespace countdown
