#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The full-screen time's size in points when "BigFontSize" is not stored: a thirtieth of
// the window's inner height in twips, unless the widest text the label shows (the widest
// time, "23:59:59", or one of messages) would then be cut at the sides; then the largest
// whole size at which every one fits the inner width with a small margin. font is the big
// time's font, whose size is ignored.
float DefaultBigFontSize(QFont font, const QStringList& messages, double innerWidth,
                         double innerHeight);

// The size in points of the message to the speaker under the full-screen time: the largest
// whole size up to largest at which the text, broken into lines of room's width, fits room;
// at least 1. font is the message's font, whose size is ignored.
float MessageFontSize(QFont font, const QString& text, QSizeF room, float largest);
