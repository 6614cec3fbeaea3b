#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace forms {

// The program's own PNG pictures (the icons, the hand cursor), read by Qt's built-in PNG
// reader alone: a path read any other way has Qt open every image-format plugin to ask whether
// it reads the file better, which maps them and their libraries at start. Null when the file
// is missing or is no PNG.
QImage readPng(const QString& path);

// A window's icon from one of those pictures. Unlike a QIcon made from a pixmap, it keeps no
// scaled copies in Qt's pixmap cache, whose first entry wakes the program half a minute later
// to clean up.
QIcon pngIcon(const QString& path);

}  // namespace forms
