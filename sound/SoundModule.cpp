// The entry of libvandrelix-sound.so: the audio output the cue player sounds through.
#include "sound/AudioOutput.h"
#include "sound/MultimediaOutput.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT sound::AudioOutput* vandrelixNewAudioOutput() {
    return sound::newMultimediaOutput().release();
}

static_assert(std::is_same_v<decltype(&vandrelixNewAudioOutput), sound::NewAudioOutput>,
              "the entry the program looks for has the type it calls");
