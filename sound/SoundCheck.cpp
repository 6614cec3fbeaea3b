#include "sound/SoundCheck.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace sound {

QStringList cueNames() {
    return {QStringLiteral("/start.wav"), QStringLiteral("/pause.wav"),
            QStringLiteral("/warning.wav"), QStringLiteral("/tick.wav"),
            QStringLiteral("/alarm.wav")};
}

QString outputDevice() {
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    if (outputs.isEmpty()) return {};
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) device = outputs.first();
    return device.description().isEmpty() ? QString::fromUtf8(device.id()) : device.description();
}

}  // namespace sound
