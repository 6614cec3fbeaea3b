#pragma once

#include <QFont>

// The full-screen time's size in points when "BigFontSize" is not stored: a thirtieth of
// the window's inner height in twips, unless the widest time ("23:59:59") would then be
// cut at the sides; then the largest whole size at which it fits the inner width with a
// small margin. font is the big time's font, whose size is ignored.
float DefaultBigFontSize(QFont font, double innerWidth, double innerHeight);
