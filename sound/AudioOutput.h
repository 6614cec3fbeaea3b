#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What the cue player sees of the audio back end. The back end is Qt Multimedia, which maps the
// sound server's client and its codecs: it lives in a module of its own (libvandrelix-sound.so)
// so that a timer maps it only once the user acts on its window or a cue sounds. The module and the
// program are built together from one tree, so C++ types cross freely.
namespace sound {

// Integer PCM, little-endian: 8 bits unsigned or 16 bits signed, one or two channels.
struct PcmFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Whether the system lists an audio output.
    virtual bool hasDevice() const = 0;
    // The device sound goes to, by its description; empty when the system lists none.
    virtual QString deviceDescription() const = 0;

    // Cuts what sounds and starts these samples; returns at once. When the device stops them
    // before their end, stoppedEarly is told the device's reason.
    virtual void play(const QByteArray& samples, const PcmFormat& format,
                      std::function<void(const QString& why)> stoppedEarly) = 0;
    virtual void stop() = 0;
    // True from the start of a sound until it has ended, been cut, or found no device.
    virtual bool isPlaying() const = 0;
};

// The module's one entry: a new output, owned by the caller.
using NewAudioOutput = AudioOutput* (*)();
inline constexpr char AudioModule[] = "vandrelix-sound";
inline constexpr char AudioOutputEntry[] = "vandrelixNewAudioOutput";

}  // namespace sound
