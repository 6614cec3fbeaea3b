/*
 * Measures and draws text wrapped to a width. Both functions build a QTextLayout from the same
 * text and font and pass it through the one layOut, so the size a caller measures is the size that
 * is drawn.
 */
#include "main/WrappedText.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace countdown {

namespace {

// Lays the text out in lines of that width; gives the lines' height and widest line.
QSizeF layOut(QTextLayout& layout, qreal width) {
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0, widest = 0;
    layout.beginLayout();
    // Each line goes straight below the last. The loop ends when createLine returns an invalid
    // line because no text is left.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        // naturalTextWidth is the width of the text itself, not the width set on the line, so
        // short lines do not widen the result.
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {widest, height};
}

}  // namespace

QSizeF wrappedTextSize(const QFont& font, const QString& text, qreal width) {
    QTextLayout layout(text, font);
    return layOut(layout, width);
}

void drawWrappedText(QPainter& painter, const QRectF& area, const QFont& font,
                     const QString& text) {
    QTextLayout layout(text, font);
    const QSizeF size = layOut(layout, area.width());
    // Only the vertical centring is done here. For example, an area 100 high holding text 40 high
    // is drawn from top + 30; the horizontal centring comes from AlignHCenter.
    layout.draw(&painter, QPointF(area.left(), area.top() + (area.height() - size.height()) / 2));
}

}  // namespace countdown
