#pragma once

#include <QImage>
#include <QString>

namespace forms {

// The program's own PNG pictures (the icons, the hand cursor), read by Qt's built-in PNG
// reader alone: a path read any other way has Qt open every image-format plugin to ask whether
// it reads the file better, which maps them and their libraries at start. Null when the file
// is missing or is no PNG.
QImage readPng(const QString& path);

}  // namespace forms
