// Linked into a suite, makes every cue player it builds without an opener of its own sound
// through the audio back end linked in, as the program's player does through its module.
#include "sound/MultimediaOutput.h"
#include "sound/SoundCues.h"

namespace {

[[maybe_unused]] const bool installed = [] {
    SoundCues::setDefaultOpener([](QString*) { return sound::newMultimediaOutput(); });
    return true;
}();

}  // namespace
