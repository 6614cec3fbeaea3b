#pragma once

#include <QStringList>

// What a check of the sound asks of the cues: the device to play on is the audio output's own
// (sound::AudioOutput::deviceDescription).
namespace sound {

// The countdown's cues, as the settings folder names them ("/start.wav").
QStringList cueNames();

}  // namespace sound
