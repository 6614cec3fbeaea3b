#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The secrets that let a page or a script drive the timer over the web: new for every run,
// kept only in memory. The control token drives the clock and sends messages to the speaker;
// the message token, made with it, only sends messages.
namespace web {

// 128 bits from the system's random source, as 32 lower-case hex digits.
QByteArray newControlToken();

struct Tokens {
    QByteArray control;
    QByteArray message;
};

// A control token and a message token of their own, each as strong as the other.
Tokens newTokens();

// Whether the given text is the token. Takes as long for a near miss as for a far one, so
// timing the answers tells nothing about the token.
bool isControlToken(QByteArrayView given, QByteArrayView token);

}  // namespace web
