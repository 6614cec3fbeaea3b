#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// A text drawn centred in lines of a given width, broken between words where it can and
// anywhere a word is wider than a line, so no part of it is ever cut. Measured as drawn.
namespace countdown {

// The size the text takes at that width: its widest line and the lines' height. The widest
// line is wider than width only where a single character is.
QSizeF wrappedTextSize(const QFont& font, const QString& text, qreal width);

// Draws the text in lines of area's width, the lines centred in area both ways.
void drawWrappedText(QPainter& painter, const QRectF& area, const QFont& font, const QString& text);

}  // namespace countdown
