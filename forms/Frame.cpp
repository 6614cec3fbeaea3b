/*
 * Paints a captioned group frame in two steps. First comes an etched rectangle whose top edge sits
 * half the caption font's height down. Then the caption is drawn over a patch of window colour
 * that breaks that line.
 */
#include "forms/Frame.h"

#include <QPainter>

namespace forms {

namespace {

constexpr int CaptionLeft = 8;  // pixels from the frame's left edge
// Window-coloured margin on each side of the caption, so the line stops just short of the text.
constexpr int CaptionPad = 2;

}  // namespace

Frame::Frame(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_captionFont(font()) {
    // The background is filled from the palette, so the patch erased under the caption matches the
    // rest.
    setAutoFillBackground(true);
}

void Frame::setCaptionFont(const QFont& font) {
    m_captionFont = font;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics metrics(m_captionFont);
    // Half the caption's line height: a 14-pixel line puts the frame's top edge at y 7, through
    // the caption's middle.
    const int top = metrics.height() / 2;
    const int right = width() - 1, bottom = height() - 1;
    // Etched: a shadow line with a light line one pixel inside it and below it.
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(1, top + 1, right - 1, bottom - top - 1);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(0, top, right - 1, bottom - top - 1);

    if (m_caption.isEmpty()) return;
    const QRect text(CaptionLeft, 0, metrics.horizontalAdvance(m_caption), metrics.height());
    // Erases the etched line under the caption before the text is drawn over it.
    p.fillRect(text.adjusted(-CaptionPad, 0, CaptionPad, 0), palette().color(QPalette::Window));
    p.setFont(m_captionFont);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

}  // namespace forms
