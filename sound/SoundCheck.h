#pragma once

#include <QString>
#include <QStringList>

// What a check of the sound asks: a device to play on, and the cues the countdown plays.
namespace sound {

// The countdown's cues, as the settings folder names them ("/start.wav").
QStringList cueNames();

// The device the cues play on, by its description; empty when the system lists none.
QString outputDevice();

}  // namespace sound
