#pragma once

#include "sound/AudioOutput.h"

#include <memory>

namespace sound {

// The audio output on Qt Multimedia's QAudioSink: what libvandrelix-sound.so makes, and what
// suites that listen to real cues link directly.
std::unique_ptr<AudioOutput> newMultimediaOutput();

}  // namespace sound
