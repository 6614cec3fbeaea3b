#pragma once

#include "sound/AudioOutput.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The layout of a wave file's sound data, as its header gives it.
struct WaveFormat {
    int formatTag = 0;  // 1 is integer PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;
    qint64 dataOffset = 0;  // where the sound data starts in the file

    double seconds() const;
};

// Reads the RIFF/WAVE header of a file: its "fmt " chunk and the size of its "data"
// chunk. No value for anything that is not such a file, or whose data the file cuts short.
std::optional<WaveFormat> readWaveFormat(const QString& path);

// Whether the player can sound the file: uncompressed PCM of 8 or 16 bits, one or two
// channels, with some sound data.
bool isPlayableWave(const QString& path);
// Why the player cannot sound the file, as a short phrase in the user's language; empty when it
// can.
QString whyUnplayable(const QString& path);

// The player behind the countdown's cues: one cue sounds at a time and a new request cuts
// the old one, whether or not the new one can sound. Anything that cannot sound (a missing
// file, a folder, garbage, a truncated or unsupported wave) is silence. Playing never
// blocks and nothing waits for a cue to end. It sounds through an audio output that its
// opener makes when first needed: the first cue that sounds, or open().
class SoundCues {
public:
    // Receives, in place of real sound, the path of every cue that would sound.
    using Recorder = std::function<void(const QString& path)>;
    // Makes the audio output, or says why there is none.
    using Opener = std::function<std::unique_ptr<sound::AudioOutput>(QString* error)>;

    // With no opener of its own, it opens through the default one (setDefaultOpener).
    SoundCues() = default;
    explicit SoundCues(Opener opener);
    ~SoundCues();
    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;

    void play(const QString& path);
    // True from the start of a cue until it ends (with the silence after it), is cut, or
    // finds no sound device to play on.
    bool isPlaying() const;

    void setRecorder(Recorder recorder) { m_recorder = std::move(recorder); }

    // Opens the audio output if it has not been tried yet; once tried, it stays as it came.
    void open();
    // Whether the output opened and the system lists an audio output; opens it if need be.
    bool hasSoundDevice();
    // Why the output could not be opened; empty when it opened or has not been tried.
    QString whyNoOutput() const { return m_whyNoOutput; }
    // Another opener: the output is closed, and the next cue or open() opens anew.
    void setOpener(Opener opener);

    // The opener of players made without one of their own; none unless set.
    static void setDefaultOpener(Opener opener);

private:
    void stop();

    Opener m_opener;
    std::unique_ptr<sound::AudioOutput> m_output;
    bool m_tried = false;
    QString m_whyNoOutput;
    Recorder m_recorder;
};
