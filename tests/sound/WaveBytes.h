#pragma once

// The pieces of RIFF/WAVE files the sound suites write: little-endian fields and chunks.
#include <QByteArray>
#include <QtEndian>

namespace wavebytes {

inline QByteArray le16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A chunk whose size field matches its body, padded to an even length.
inline QByteArray chunk(const QByteArray& id, const QByteArray& body) {
    return id + le32(quint32(body.size())) + body + QByteArray(body.size() % 2, '\0');
}

}  // namespace wavebytes
