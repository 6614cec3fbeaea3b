#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QAudioSink;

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
// Why the player cannot sound the file, as a short phrase; empty when it can.
QString whyUnplayable(const QString& path);

// The player behind the countdown's cues: one cue sounds at a time and a new request cuts
// the old one, whether or not the new one can sound. Anything that cannot sound (a missing
// file, a folder, garbage, a truncated or unsupported wave) is silence. Playing never
// blocks and nothing waits for a cue to end.
class SoundCues {
public:
    // Receives, in place of real sound, the path of every cue that would sound.
    using Recorder = std::function<void(const QString& path)>;

    SoundCues() = default;
    ~SoundCues();
    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;

    void play(const QString& path);
    // True from the start of a cue until it ends (with the silence after it), is cut, or
    // finds no sound device to play on.
    bool isPlaying() const;

    void setRecorder(Recorder recorder) { m_recorder = std::move(recorder); }

    // Whether the system lists an audio output; asked once at start-up.
    static bool hasSoundDevice();

private:
    void stop();

    // One a cue, owned by the application object, so it never outlives the audio back end
    // whichever of the two ends first.
    QPointer<QAudioSink> m_sink;
    Recorder m_recorder;
};
