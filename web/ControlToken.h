#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The secret that lets a page or a script drive the timer over the web: new for every run,
// kept only in memory.
namespace web {

// 128 bits from the system's random source, as 32 lower-case hex digits.
QByteArray newControlToken();

// Whether the given text is the token. Takes as long for a near miss as for a far one, so
// timing the answers tells nothing about the token.
bool isControlToken(QByteArrayView given, QByteArrayView token);

}  // namespace web
