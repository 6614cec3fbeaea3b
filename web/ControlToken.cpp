#include "web/ControlToken.h"

#include <QRandomGenerator>
#include <array>

namespace web {

QByteArray newControlToken() {
    std::array<quint32, 4> bits;
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex();
}

Tokens newTokens() {
    return {newControlToken(), newControlToken()};
}

bool isControlToken(QByteArrayView given, QByteArrayView token) {
    // Every byte of the token is compared whatever the given text holds; only its length
    // shows, and every token has the same one.
    unsigned difference = given.size() == token.size() ? 0u : 1u;
    for (qsizetype i = 0; i < token.size(); ++i) {
        const char g = i < given.size() ? given[i] : '\0';
        difference |= unsigned(static_cast<unsigned char>(g ^ token[i]));
    }
    return !token.isEmpty() && difference == 0;
}

}  // namespace web
