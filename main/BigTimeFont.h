#pragma once

#include <QFont>
#include <QStringList>

// The full-screen time's size in points when "BigFontSize" is not stored: a thirtieth of
// the window's inner height in twips, unless the widest text the label shows (the widest
// time, "23:59:59", or one of messages) would then be cut at the sides; then the largest
// whole size at which every one fits the inner width with a small margin. font is the big
// time's font, whose size is ignored.
float DefaultBigFontSize(QFont font, const QStringList& messages, double innerWidth,
                         double innerHeight);
